// What every browser test file shares: Debian's chromium driven by puppeteer-core against the built
// folder (the first argument) on a local port, a static server that records every request and can
// play offline, a fresh profile, and the steps on the page that several files take. Screenshots go
// to build/web-schermen/.

import { createRequire } from "node:module";
import http from "node:http";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import assert from "node:assert/strict";

const require = createRequire(path.join(process.cwd(), "/"));
const puppeteer = require("puppeteer-core");
export const axeBron = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

export const map = path.resolve(process.argv[2] ?? "../build/web");
export const schermen = path.resolve(map, "..", "web-schermen");
fs.mkdirSync(schermen, { recursive: true });

// ---- a static server that records every request ---------------------------------------------

const SOORTEN = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".svg": "image/svg+xml", ".jpg": "image/jpeg", ".gif": "image/gif",
  ".wav": "audio/wav", ".webmanifest": "application/manifest+json", ".opus": "audio/ogg", ".mp3": "audio/mpeg" };
export const ontvangen = [];
let netwerkUit = false;  // the network is switched off: no request gets an answer
export function zetNetwerk(aan) {
  netwerkUit = !aan;
}
// Further folders served under a path of their own, as a school's server would ("/scholen/tuinzin/"
// → a folder); a request under such a path is answered from that folder only.
const onderPaden = new Map();
export function dienOnderPad(pad, folder) {
  if (!pad.startsWith("/") || !pad.endsWith("/")) throw new Error(`a sub-path starts and ends with /: ${pad}`);
  onderPaden.set(pad, path.resolve(folder));
}
function folderVoor(pad) {
  const passend = [...onderPaden.keys()].filter((p) => pad.startsWith(p)).sort((a, b) => b.length - a.length)[0];
  return passend ? { wortel: onderPaden.get(passend), rel: pad.slice(passend.length - 1) } : { wortel: map, rel: pad };
}
const server = http.createServer((req, res) => {
  ontvangen.push(req.url);
  if (netwerkUit) {
    req.socket.destroy();
    return;
  }
  const pad = decodeURIComponent(new URL(req.url, "http://x").pathname);
  // A sub-path without its closing slash is sent to the slash, as web servers do for a folder.
  if (onderPaden.has(`${pad}/`)) {
    res.writeHead(301, { Location: `${pad}/` }).end();
    return;
  }
  let { wortel, rel } = folderVoor(pad);
  if (rel.endsWith("/")) rel += "index.html";
  const bestand = path.join(wortel, rel);
  if (!bestand.startsWith(wortel) || !fs.existsSync(bestand) || fs.statSync(bestand).isDirectory()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { "Content-Type": SOORTEN[path.extname(bestand)] ?? "application/octet-stream",
    "Cache-Control": "no-cache" });
  fs.createReadStream(bestand).pipe(res);
});
await new Promise((klaar) => server.listen(0, "127.0.0.1", klaar));
export const oorsprong = `http://127.0.0.1:${server.address().port}`;

const profiel = fs.mkdtempSync(path.join(os.tmpdir(), "tuinzin-chromium-"));
export const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  userDataDir: profiel,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
});

export const buitenOorsprong = [];
export const fouten = [];
export async function nieuwePagina(viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on("request", (r) => {
    const url = r.url();
    if (!url.startsWith(oorsprong) && !url.startsWith("data:") && !url.startsWith("blob:")) buitenOorsprong.push(url);
  });
  page.on("pageerror", (e) => fouten.push(String(e)));
  page.on("console", (m) => {
    if (m.type() === "error") fouten.push(m.text());
  });
  return page;
}

let geslaagd = 0;
export const aantalGeslaagd = () => geslaagd;
export async function geval(naam, f) {
  const begin = Date.now();
  try {
    await f();
    ++geslaagd;
    console.log(`ok  ${naam} (${Date.now() - begin} ms)`);
  } catch (e) {
    console.log(`FOUT ${naam}\n${e.stack ?? e}`);
    await afsluiten(1);
  }
}

export async function afsluiten(code) {
  await browser.close().catch(() => {});
  server.close();
  fs.rmSync(profiel, { recursive: true, force: true });
  process.exit(code);
}

// ---- helpers on the page --------------------------------------------------------------------

export const zichtbaar = (page, id) => page.$eval(`#${id}`, (el) => !el.hidden && el.offsetParent !== null);
export const tekst = (page, sel) => page.$eval(sel, (el) => el.textContent);
export const berichtOpen = (page) => page.$eval("#bericht", (d) => d.open);

export async function wachtOpKern(page) {
  await page.waitForFunction(() => window.tuinzin && !document.getElementById("venster").hidden);
}

export async function geefNaam(page, naam) {
  await page.waitForFunction(() => document.getElementById("bericht").open);
  assert.equal(await tekst(page, "#berichtTitel"), "JE NAAM IS ...");
  await page.type("#berichtVeld", naam);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.getElementById("bericht").open);
}

// Closes the open box with Enter and returns its title and text.
export async function sluitBericht(page) {
  await page.waitForFunction(() => document.getElementById("bericht").open);
  const inhoud = await page.evaluate(() => ({
    titel: document.getElementById("berichtTitel").textContent,
    tekst: document.getElementById("berichtTekst").textContent,
    uitleg: document.getElementById("uitleg")?.textContent ?? null,
    antwoord: document.querySelector(".gemarkeerd[data-tekst=antwoord]")?.textContent ?? null,
    marks: document.querySelectorAll("#berichtVerschillen [class^=m-]").length,
  }));
  await page.keyboard.press("Enter");
  await page.waitForFunction((t) => {
    const d = document.getElementById("bericht");
    return !d.open || document.getElementById("berichtTitel").textContent !== t;
  }, {}, inhoud.titel);
  return inhoud;
}

export async function sluitAlleBerichten(page, schermNaam) {
  const alle = [];
  // Give the flow a moment to open the next box (a sound may play first).
  for (;;) {
    const open = await page.waitForFunction(() => document.getElementById("bericht").open, { timeout: 3000 })
      .then(() => true, () => false);
    if (!open) return alle;
    if (schermNaam) await page.screenshot({ path: path.join(schermen, `${schermNaam}-${alle.length + 1}.png`) });
    alle.push(await sluitBericht(page));
  }
}
