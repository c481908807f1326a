// The service worker: keeps every file of the page in a cache named after this release, so the
// exercise works offline after the first visit. A new release has a new name (scripts/build-web
// fills in VERSIE and BESTANDEN); its first visit fills the new cache and removes the old ones.
// The files are named relative to this script, so the folder works under any path of a server; the
// cache's name holds that path too, because every path of one server shares one set of caches and
// a copy under another path (another class, another release) keeps its own.
const VERSIE = "__VERSIE__";
const BESTANDEN = __BESTANDEN__;
const PLEK = `tuinzin ${self.registration.scope} `;
const CACHE = `${PLEK}${VERSIE}`;

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(BESTANDEN)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(
    caches.keys()
      .then((namen) => Promise.all(namen.filter((n) => n.startsWith(PLEK) && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// Cache first: the page never waits for the network for a file it has. A tune is not in the list
// above (most children play one or two of them): it is kept the first time it is played, whole,
// and answered from the cache afterwards, also offline. A media element asks for parts of a file
// (Range); Safari plays only what comes as such a part, so a part is cut from the kept file.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET" || new URL(e.request.url).origin !== location.origin) return;
  const muziek = new URL(e.request.url).pathname.includes("/Muziek/");
  e.respondWith(
    caches.open(CACHE).then((c) =>
      c.match(e.request.url, { ignoreSearch: true }).then((gevonden) => {
        if (!muziek) return gevonden ?? fetch(e.request);
        const heel = gevonden ?? fetch(e.request.url).then((antwoord) => {
          if (antwoord.ok && antwoord.status === 200) c.put(e.request.url, antwoord.clone());
          return antwoord;
        });
        return Promise.resolve(heel).then((antwoord) => deel(antwoord, e.request.headers.get("Range")));
      }),
    ),
  );
});

// The part of a whole answer that a Range header asks for ("bytes=a-b", "bytes=a-").
async function deel(antwoord, bereik) {
  const m = /^bytes=(\d+)-(\d*)$/.exec(bereik ?? "");
  if (!m || antwoord.status !== 200) return antwoord;
  const inhoud = await antwoord.blob();
  const begin = Number(m[1]);
  const einde = Math.min(m[2] === "" ? inhoud.size - 1 : Number(m[2]), inhoud.size - 1);
  if (begin > einde) return new Response(null, { status: 416, headers: { "Content-Range": `bytes */${inhoud.size}` } });
  return new Response(inhoud.slice(begin, einde + 1), {
    status: 206,
    headers: {
      "Content-Type": antwoord.headers.get("Content-Type") ?? "application/octet-stream",
      "Content-Range": `bytes ${begin}-${einde}/${inhoud.size}`,
      "Content-Length": String(einde - begin + 1),
    },
  });
}
