// Puts the page's style and script into the page itself, so that the first screen needs one request
// instead of three: stijl.css and pagina.js of the built folder go into index.html (the script at the
// end of the body, where it runs as a deferred one would) and leave the folder. The page's
// Content-Security-Policy allows exactly these two by their SHA-256, nothing else inline.
//
// node web/inpagina.cjs <built folder>

const fs = require("node:fs");
const path = require("node:path");
const crypto = require("node:crypto");

const map = process.argv[2];
const lees = (naam) => fs.readFileSync(path.join(map, naam), "utf8");
const hash = (tekst) => `'sha256-${crypto.createHash("sha256").update(tekst, "utf8").digest("base64")}'`;
const vervang = (pagina, oud, nieuw) => {
  if (!pagina.includes(oud)) throw new Error(`inpagina: index.html has no ${oud}`);
  return pagina.replace(oud, () => nieuw);
};

const stijl = lees("stijl.css");
// "</" cannot end the element early inside it.
const script = lees("pagina.js").replace(/<\/(script)/gi, "<\\/$1");
if (stijl.includes("</style")) throw new Error("inpagina: the style holds </style");
let pagina = lees("index.html");
pagina = vervang(pagina, '<link rel="stylesheet" href="stijl.css">', `<style>${stijl}</style>`);
pagina = vervang(pagina, '<script src="pagina.js" defer></script>\n', "");
pagina = vervang(pagina, "</body>", `<script>${script}</script>\n</body>`);
pagina = vervang(pagina, "style-src 'self'", `style-src 'self' ${hash(stijl)}`);
pagina = vervang(pagina, "script-src 'self'", `script-src 'self' ${hash(script)}`);
fs.writeFileSync(path.join(map, "index.html"), pagina);
fs.rmSync(path.join(map, "stijl.css"));
fs.rmSync(path.join(map, "pagina.js"));
