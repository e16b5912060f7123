# Shared set-up for run.sh and test.sh: installs the Debian packages the
# project needs and configures/builds a tree. Sourced, not executed.

# Every package the build, the tests and the program need, in one place.
QUINTRELO_PACKAGES=(
  cmake g++ ninja-build pkg-config
  libgtest-dev libgmock-dev
  qt6-base-dev libqt6svg6 qt6-translations-l10n fonts-dejavu-core
  locales
  xvfb xauth xdotool x11-utils trayer openbox imagemagick tesseract-ocr
  clang-14 libclang-rt-14-dev
)

quintrelo_install_packages() {
  local missing=()
  local pkg
  for pkg in "${QUINTRELO_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# quintrelo_configure <build-dir> [cmake options...]
quintrelo_configure() {
  local dir="$1"
  shift
  cmake -S "$QUINTRELO_ROOT" -B "$QUINTRELO_ROOT/$dir" -G Ninja "$@"
}

# quintrelo_build <build-dir> [cmake options...]
quintrelo_build() {
  quintrelo_configure "$@"
  cmake --build "$QUINTRELO_ROOT/$1" --parallel "$(nproc)"
}

# The tests check that number texts ignore the user's locale under the
# German one the program's users have.
quintrelo_ensure_german_locale() {
  if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the de_DE.UTF-8 locale for the tests"
    localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
}
