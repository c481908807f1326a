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

// Cache first: the page never waits for the network for a file it has.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET" || new URL(e.request.url).origin !== location.origin) return;
  e.respondWith(
    caches.open(CACHE).then((c) =>
      c.match(e.request, { ignoreSearch: true }).then((gevonden) => gevonden ?? fetch(e.request)),
    ),
  );
});
