# ALARM_CONTAINER_KEY must name the eight bytes of the container key as 16
# hexadecimal digits. Included when the build is configured, and run by the
# tests in script mode (cmake -DALARM_CONTAINER_KEY=... -P <this file>).
cmake_policy(VERSION 3.25)

string(LENGTH "${ALARM_CONTAINER_KEY}" _container_key_length)
if(NOT _container_key_length EQUAL 16 OR NOT "${ALARM_CONTAINER_KEY}" MATCHES "^[0-9A-Fa-f]+$")
  message(FATAL_ERROR
    "ALARM_CONTAINER_KEY must be exactly 16 hexadecimal digits (the 8 bytes of the "
    "container key, e.g. 7E3BA152C9046FD8), but it is \"${ALARM_CONTAINER_KEY}\".")
endif()
