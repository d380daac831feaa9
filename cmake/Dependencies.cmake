# The installed libraries, as imported targets. packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Fontconfig REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip zlib)
pkg_check_modules(Pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(GIF REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Web pages and the file chooser on the desktop. They run in a program of their own, so the client builds, and its web
# views show their addresses, without them.
pkg_check_modules(Gtk IMPORTED_TARGET gtk+-3.0 webkit2gtk-4.1 x11)
# The window tests read the screen of their own X server.
pkg_check_modules(X11 IMPORTED_TARGET x11)
