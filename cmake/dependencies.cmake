# Libraries, all from the distribution's packages.

find_package(CLI11 REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(window REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 glib-2.0)
# Their headers only: the game loads SDL_mixer when it opens the sound device, Pango when it first writes a
# text, and curl when it first goes online.
pkg_check_modules(mixer REQUIRED SDL2_mixer)
pkg_check_modules(pango REQUIRED pangocairo)
pkg_check_modules(curl REQUIRED libcurl)
# SQLite and libpng were once linked in statically to shorten the start; measured, the shared ones cost the first
# frame nothing, and a distribution mends their faults in one place.
pkg_check_modules(storage REQUIRED IMPORTED_TARGET libzip libcrypto zlib sqlite3 libpng16)
# Plural rules, number forms, case and word breaks by language, from the distribution's ICU.
pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
# For the tests' own HTTPS server.
pkg_check_modules(tls REQUIRED IMPORTED_TARGET libssl)
