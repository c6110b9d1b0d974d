// Keeps every file of the site, so that after one visit the page loads and
// computes offline. The cache's name comes from the build: a new build
// fills a new cache and drops the old one.
const cache = "@ACNET_CACHE@";
const files = [@ACNET_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cache).then((c) => c.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== cache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cached copy first; the entries in the address do not change the file.
self.addEventListener("fetch", (event) => {
  if (event.request.method === "GET")
    event.respondWith(caches.open(cache)
      .then((c) => c.match(event.request, { ignoreSearch: true }))
      .then((hit) => hit ?? fetch(event.request)));
});
