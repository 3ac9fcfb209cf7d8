# Writes the site's service worker: the template with the list of the site's files and a digest
# of their contents, so that any change of the site is a new service worker.
#   cmake -DSITE=<folder> -DTEMPLATE=<service-worker.js.in> -DFILES=<a;b;c> -P ServiceWorker.cmake
set(digests "")
set(quoted "")
foreach(file IN LISTS FILES)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 VEZ_SITE_VERSION "${digests}")
string(SUBSTRING "${VEZ_SITE_VERSION}" 0 16 VEZ_SITE_VERSION)
list(JOIN quoted ", " VEZ_SITE_FILES)
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
