#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the tray.
set -euo pipefail
QUINTRELO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$QUINTRELO_ROOT/scripts/common.sh"

quintrelo_install_packages
quintrelo_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo

exec "$QUINTRELO_ROOT/build/src/app/main/alarmfunktion"
