# Builds the page with npm and Vite, then packs every built file into C++ for the executable.

find_program(NODE_EXECUTABLE node REQUIRED)
find_program(NPM_EXECUTABLE npm REQUIRED)

set(PAGE_DIR ${CMAKE_SOURCE_DIR}/page)
set(PAGE_DIST ${CMAKE_BINARY_DIR}/page-dist)
set(PAGE_GENERATED ${CMAKE_BINARY_DIR}/generated)

file(GLOB_RECURSE PAGE_SOURCES CONFIGURE_DEPENDS
  ${PAGE_DIR}/*.ts ${PAGE_DIR}/*.tsx ${PAGE_DIR}/*.css ${PAGE_DIR}/*.json ${PAGE_DIR}/*.html
  ${PAGE_DIR}/*.svg ${PAGE_DIR}/*.woff ${PAGE_DIR}/*.woff2 ${PAGE_DIR}/*.mjs ${PAGE_DIR}/*.js)
list(FILTER PAGE_SOURCES EXCLUDE REGEX "/node_modules/|/dist/|\\.test\\.tsx?$")

# npm ci runs again only when the lock file is newer than what node_modules holds, so several
# build directories can share one page folder without reinstalling under each other.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/page-npm.stamp
  COMMAND sh -c "[ node_modules/.package-lock.json -nt package-lock.json ] || ${NPM_EXECUTABLE} ci --no-audit --no-fund --loglevel=error"
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/page-npm.stamp
  DEPENDS ${PAGE_DIR}/package-lock.json ${PAGE_DIR}/package.json
  WORKING_DIRECTORY ${PAGE_DIR}
  COMMENT "Installing the page's npm dependencies"
  VERBATIM)
# Two libraries below build from the installed packages. Were each to carry the install step
# itself, a parallel build would run two `npm ci` at once in one folder, each deleting what the
# other installs; one target runs it and both wait for that target.
add_custom_target(inkharbor_page_npm DEPENDS ${CMAKE_BINARY_DIR}/page-npm.stamp)

add_custom_command(
  OUTPUT ${PAGE_DIST}/index.html
  COMMAND ${NODE_EXECUTABLE} node_modules/vite/bin/vite.js build --logLevel warn --outDir ${PAGE_DIST} --emptyOutDir
  DEPENDS ${CMAKE_BINARY_DIR}/page-npm.stamp ${PAGE_SOURCES}
  WORKING_DIRECTORY ${PAGE_DIR}
  COMMENT "Building the page"
  VERBATIM)

file(GLOB INJECTED_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/host/startup/scripts/*.js)
add_custom_command(
  OUTPUT ${PAGE_GENERATED}/embedded_assets.cpp ${PAGE_GENERATED}/embedded_assets_blob.S
         ${PAGE_GENERATED}/embedded_assets.bin
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/pack-assets.mjs
          --dist ${PAGE_DIST} --scripts ${CMAKE_SOURCE_DIR}/host/startup/scripts --out ${PAGE_GENERATED}
  DEPENDS ${PAGE_DIST}/index.html ${INJECTED_SCRIPTS} ${CMAKE_SOURCE_DIR}/tools/pack-assets.mjs
          ${CMAKE_SOURCE_DIR}/tools/perfect-hash.mjs
  COMMENT "Packing the page into the executable"
  VERBATIM)

set_source_files_properties(${PAGE_GENERATED}/embedded_assets_blob.S PROPERTIES
  OBJECT_DEPENDS ${PAGE_GENERATED}/embedded_assets.bin)
add_library(inkharbor_assets STATIC
  ${PAGE_GENERATED}/embedded_assets.cpp ${PAGE_GENERATED}/embedded_assets_blob.S)
target_include_directories(inkharbor_assets PUBLIC ${CMAKE_SOURCE_DIR}/host)
add_dependencies(inkharbor_assets inkharbor_page_npm)

# The texts the host shows before the page exists, taken from the catalogs of every language.
file(GLOB HOST_TEXT_SOURCES CONFIGURE_DEPENDS ${PAGE_DIR}/locales/*/window.ts)
add_custom_command(
  OUTPUT ${PAGE_GENERATED}/host_texts.cpp
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/host-texts.mjs
          --page ${PAGE_DIR} --out ${PAGE_GENERATED}/host_texts.cpp
  DEPENDS ${CMAKE_BINARY_DIR}/page-npm.stamp ${HOST_TEXT_SOURCES}
          ${CMAKE_SOURCE_DIR}/tools/host-texts.mjs
  COMMENT "Taking the host's own texts from the catalogs"
  VERBATIM)
add_library(inkharbor_host_texts STATIC ${PAGE_GENERATED}/host_texts.cpp)
add_dependencies(inkharbor_host_texts inkharbor_page_npm)
target_include_directories(inkharbor_host_texts PUBLIC ${CMAKE_SOURCE_DIR}/host)
