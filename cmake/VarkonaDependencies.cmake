# Every dependency is a Debian package; tools/install-deps.sh installs the missing ones.
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# Sound: SDL plays it and reads WAV; Ogg Vorbis clips are decoded by libvorbisfile.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
# Text: fonts found through fontconfig, loaded by FreeType, shaped by HarfBuzz, ordered by FriBidi.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# Letter case of localized texts (full Unicode case mappings, title-case word boundaries).
pkg_check_modules(ICU_UC REQUIRED IMPORTED_TARGET icu-uc)
# The web-service client: transfers through libcurl (TLS by OpenSSL), the encrypted preferences on libcrypto.
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
if(VK_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The web client's tests run a stand-in service on this machine.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(VK_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
