# What the scripts share: installing packages and building. Source it from the project's root.

PROGRAM_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev
                  fonts-liberation fonts-dejavu-core)
TEST_PACKAGES=("${PROGRAM_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xauth xdotool)

# Installs those of the given Debian packages that are missing.
require() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This system has no apt. Ondrax5m needs its equivalents of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query --show --showformat='${Status}\n' "$package" 2>/dev/null) == *"ok installed"* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]; in CI a warning is an error.
build() {
  local folder=$1 target=$2
  shift 2
  cmake -S . -B "$folder" -G Ninja --log-level=WARNING -DONDRAX_WERROR="${CI:-OFF}" "$@"
  cmake --build "$folder" --target "$target"
}

run_tests() {
  ctest --test-dir "$1" --parallel "$(getconf _NPROCESSORS_ONLN)" --output-on-failure --no-tests=error
}
