# The hardening that Debian asks of every binary it ships, in every build rather than only in the package's, so
# that the tests and the bench run what a player runs. These are the flags that `dpkg-buildflags` gives with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all, spelled as it spells them; Debian 12's leaves out the stack-clash and
# control-flow flags, which later releases add, and which the game takes here already.

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
# The fortified functions need an optimised build, and the address sanitizer checks those functions itself and
# cannot work through their fortified forms.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if(build_type MATCHES "^(RELEASE|RELWITHDEBINFO|MINSIZEREL)$" AND
   NOT CMAKE_CXX_FLAGS_${build_type} MATCHES "-fsanitize=[^ ]*address")
  add_compile_definitions(_FORTIFY_SOURCE=2)
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)

# Control-flow protection: marks on each object that its indirect calls land only where they may, and that it
# keeps a second stack of return addresses. The linker marks the program only if every object it takes is
# marked, and Debian 12's start files (Scrt1.o and the like, from its C library) are not; so it is told to mark
# the program regardless. Those files keep to plain calls and returns, all that the second stack asks; what
# they lack is the landing instruction at the top of _init and _fini, a rule that Linux does not enforce on
# programs. Later releases mark them, and then the flags change nothing.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  add_compile_options(-fcf-protection)
  add_link_options(-Wl,-z,ibt -Wl,-z,shstk)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  add_compile_options(-mbranch-protection=standard)
endif()
