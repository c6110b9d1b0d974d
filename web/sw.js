// Keeps the calculator's files from the first visit, so that afterwards it
// loads and computes offline; then, once it is active, the checking of
// one's own work, which the calculator does not need to start; and every
// other file of the site (the teacher's page) once it has been fetched;
// the page of any network's files when that page first asks, never before.
// The cache's name comes from the build: a new build fills a new cache and
// drops the old one.
const cache = "@ACNET_CACHE@";
const files = [@ACNET_FILES@];
const later = [@ACNET_LATER@];
const network = [@ACNET_NETWORK@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cache).then((c) => c.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== cache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
  caches.open(cache).then((c) => c.addAll(later)).catch(() => {});
});

// The page of any network, once opened: its files, even those it fetched
// before this worker was there.
self.addEventListener("message", (event) => {
  if (event.data === "vlastita-mreza")
    event.waitUntil(caches.open(cache).then((c) => c.addAll(network)).catch(() => {}));
});

// The cached copy first; the entries in the address do not change the file.
self.addEventListener("fetch", (event) => {
  if (event.request.method === "GET")
    event.respondWith(caches.open(cache).then(async (c) => {
      const hit = await c.match(event.request, { ignoreSearch: true });
      if (hit)
        return hit;
      const response = await fetch(event.request);
      if (response.ok && new URL(event.request.url).origin === location.origin)
        c.put(event.request, response.clone());
      return response;
    }));
});
