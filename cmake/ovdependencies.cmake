# The libraries the module is built on, found once for the main build and for
# the fuzz build (fuzz/CMakeLists.txt), which builds the same targets.
find_package(PkgConfig REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)
find_package(JPEG REQUIRED)
pkg_check_modules(INIH REQUIRED IMPORTED_TARGET inih)

# Net-SNMP ships no CMake package; its config script gives the link line.
find_program(NET_SNMP_CONFIG net-snmp-config REQUIRED)
execute_process(COMMAND ${NET_SNMP_CONFIG} --libs OUTPUT_VARIABLE NETSNMP_LIBS OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${NET_SNMP_CONFIG} --agent-libs OUTPUT_VARIABLE NETSNMP_AGENT_LIBS OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(NETSNMP_LIBS UNIX_COMMAND "${NETSNMP_LIBS}")
separate_arguments(NETSNMP_AGENT_LIBS UNIX_COMMAND "${NETSNMP_AGENT_LIBS}")
add_library(netsnmp_client INTERFACE)
target_link_libraries(netsnmp_client INTERFACE ${NETSNMP_LIBS})
add_library(netsnmp_agent INTERFACE)
target_link_libraries(netsnmp_agent INTERFACE ${NETSNMP_AGENT_LIBS})

set(VENDOR_ENTERPRISE 32473 CACHE STRING "Enterprise number of the switch's private MIB arc")
add_compile_definitions(VENDOR_ENTERPRISE=${VENDOR_ENTERPRISE})
