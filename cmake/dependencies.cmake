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
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 libpng pangocairo fontconfig glib-2.0)
# Its headers only: the game loads the library when it opens the sound device.
pkg_check_modules(mixer REQUIRED SDL2_mixer)
pkg_check_modules(storage REQUIRED IMPORTED_TARGET sqlite3 libzip libcrypto zlib)
pkg_check_modules(network REQUIRED IMPORTED_TARGET libcurl cpp-httplib libssl)
