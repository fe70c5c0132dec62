#!/usr/bin/env bash
# Checks what lets a shell unload the module and keep the objects it made:
# the module holds no STB_GNU_UNIQUE symbol (a library with one is never
# unloaded), it defines no vtable or type information of an object-model
# class (the object-model library does, so objects outlive the module), and
# its dynamic symbol table defines exactly its five functions (a shell that
# loads modules with RTLD_GLOBAL would bind another module's uses of anything
# more to this one, which then stays loaded), to which its own references to
# its exports are bound.
#   module-symbols.sh MODULE OBJECT_MODEL_LIBRARY
set -euo pipefail
module=$1
library=$2
status=0

unique=$(readelf -W --syms "$module" | awk '$5 == "UNIQUE" {print $8}' | sort -u | c++filt)
if [[ -n $unique ]]; then
  echo "unique symbols in $module (it would never be unloaded):"
  echo "$unique"
  status=1
fi

# The classes themselves (not, say, the type information of a function type
# that returns one, which a sanitizer build holds).
object_model='(vtable|VTT|typeinfo|typeinfo name) for (CStrPP|CDD[A-Za-z]*)$'
# The pattern finds them where they belong, or the check below proves nothing.
library_symbols=$(nm -C --defined-only "$library")
for symbol in 'vtable for CDDType' 'typeinfo for CDDVariable' 'vtable for CStrPP'; do
  if [[ $library_symbols != *"$symbol"* ]]; then
    echo "$library does not define $symbol"
    status=1
  fi
done
defined=$(nm -C --defined-only "$module" | grep -E "$object_model" || true)
if [[ -n $defined ]]; then
  echo "object-model vtables or type information defined in $module:"
  echo "$defined"
  status=1
fi
# The whole dynamic symbol table: every symbol the module defines there, with
# its type, binding and visibility.
exports=$(readelf --dyn-syms -W "$module" |
  awk '$1 ~ /^[0-9]+:$/ && $7 != "UND" && $5 != "LOCAL" {print $8, $4, $5, $6}' | sort)
expected=$(printf '%s FUNC GLOBAL DEFAULT\n' DllRegisterServer DllUnregisterServer GetAttributeCalcDataCategory \
  GetAttributeCalculation GetInformation | sort)
if [[ $exports != "$expected" ]]; then
  echo "$module should define exactly its five functions in its dynamic symbol table; it defines:"
  echo "$exports" | c++filt
  status=1
fi
# Its own references to them bind to itself, not to a copy loaded before it.
if ! readelf -d "$module" | grep -Eq '\(SYMBOLIC\)|FLAGS.*SYMBOLIC'; then
  echo "$module is not linked with -Bsymbolic: its references to its own exports may bind to another copy"
  status=1
fi
exit $status
