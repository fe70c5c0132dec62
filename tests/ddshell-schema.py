#!/usr/bin/python3
"""ddshell's --json output against its schema.

Runs every command of ddshell with --json on a representative set of items
(every kind, every variable type, the methods among them, values that are not
finite, each kind of failure) and checks each output with a JSON Schema
validator against the definition of its command in shell/ddshell.schema.json,
and against the whole schema (exactly one definition fits). Every field the
schema names must be named in the README's ddshell section, and its lists of
the fields of each kind of item object and of each variable type must say,
as the schema does, which are always there and which may be absent.

With the simulated disk's preload library (tests/disk/DiskPreload.cpp) as
DISK, it also runs a registration whose change the disk does not confirm.

usage: ddshell-schema.py DDSHELL SCHEMA README [DISK]
"""
import json
import os
import re
import subprocess
import sys
import tempfile

import jsonschema

ITEMS_PER_GROUP = 3


class Checker:
    def __init__(self, ddshell, schema):
        self.ddshell = ddshell
        self.schema = schema
        self.whole = jsonschema.Draft202012Validator(schema)
        self.passed = 0
        self.failed = 0

    def definition(self, name):
        return jsonschema.Draft202012Validator({"$defs": self.schema["$defs"], "$ref": "#/$defs/" + name})

    def fail(self, arguments, why):
        self.failed += 1
        print("FAILED: ddshell %s: %s" % (" ".join(arguments), why))

    def run(self, arguments, definition, status=0, environment=None, folder=None):
        """ddshell with --json; its output must fit `definition` and exit with `status`."""
        arguments = list(arguments) + ["--json"]
        done = subprocess.run([self.ddshell] + arguments, capture_output=True, env=environment, cwd=folder)
        if done.returncode != status:
            self.fail(arguments, "exit status %d, not %d: %s" % (done.returncode, status, done.stderr[:500]))
            return None
        try:
            output = json.loads(done.stdout.decode("utf-8"))
        except ValueError as e:
            self.fail(arguments, "no JSON: %s" % e)
            return None
        errors = [e.message for e in self.definition(definition).iter_errors(output)]
        errors += ["whole schema: " + e.message for e in self.whole.iter_errors(output)]
        said = output.get("error", output.get("warning")) if isinstance(output, dict) else None
        if status != 0:
            expected = "ddshell: %s\n" % (said or {}).get("message")
            if said is None or done.stderr.decode("utf-8") != expected or said.get("status") != status:
                errors.append("stderr %r beside %r" % (done.stderr, said))
        elif done.stderr:
            errors.append("stderr: %r" % done.stderr)
        if errors:
            self.fail(arguments, "; ".join(errors[:5]))
            return None
        self.passed += 1
        return output


def representative_items(catalog):
    """The first few items of each kind and of each variable type."""
    groups = {}
    for item in catalog["items"]:
        key = (item["kind"], item["type"]["code"] if "type" in item else None)
        groups.setdefault(key, []).append(item)
    return [item for group in groups.values() for item in group[:ITEMS_PER_GROUP]]


def schema_fields(node, found):
    """Every property name the schema defines."""
    if isinstance(node, dict):
        for name, value in node.items():
            if name == "properties":
                found.update(value)
            schema_fields(value, found)
    elif isinstance(node, list):
        for value in node:
            schema_fields(value, found)
    return found


def readme_fields(body):
    """The field names the README's ddshell section gives: as `field`, or as
    "field": in an example (`{...}` or a fenced block)."""
    fences = re.findall(r"^```.*?^```", body, re.S | re.M)
    body = re.sub(r"^```.*?^```", "", body, flags=re.S | re.M)
    named = set(re.findall(r'"([A-Za-z0-9_]+)":', "".join(fences)))
    for span in re.findall(r"`([^`]+)`", body):
        for whole, quoted in re.findall(r'^([A-Za-z0-9_]+)$|"([A-Za-z0-9_]+)":', span):
            named.add(whole or quoted)
    return named


def readme_bullets(body):
    """The README's bullets "- NAME: fields; may lack fields", by NAME: the
    fields named before "may lack" and after it, leaving out what stands in
    parentheses (the fields inside a field)."""
    bullets = {}
    for name, text in re.findall(r"^ *- ([A-Za-z]+): (.*?)(?=^ *- |^\s*$)", body, re.S | re.M):
        text = re.sub(r"\([^()]*\)", "", text)
        always, _, absent = text.partition("may lack")
        bullets.setdefault(name, []).append(
            (set(re.findall(r"`([A-Za-z0-9_]+)`", always)), set(re.findall(r"`([A-Za-z0-9_]+)`", absent))))
    return bullets


def variants(schema, name, key):
    """The definitions a definition's if/then list gives by the value of `key`,
    each with its fields (the definition's own left out) and those it
    requires."""
    definitions = schema["$defs"]
    common = set(definitions[name]["properties"])
    found = {}
    for case in definitions[name]["allOf"]:
        variant = definitions[case["then"]["$ref"].split("/")[-1]]
        fields = set(variant["properties"]) - common
        found[case["if"]["properties"][key]["const"]] = (set(variant.get("required", [])) - common, fields)
    return found


def check_readme(checker, schema, readme):
    """Every field the schema defines is named in the README's ddshell
    section, and each kind of item object and each variable type has its
    bullet there, naming the fields the schema requires before "may lack"
    and the others after it."""
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    section = re.search(r"^## ddshell$(.*?)^## ", text, re.S | re.M)
    body = section.group(1) if section else ""
    problems = []
    missing = sorted(schema_fields(schema, set()) - readme_fields(body))
    if missing:
        problems.append("fields the README's ddshell section does not name: " + ", ".join(missing))
    bullets = readme_bullets(body)
    for what, cases in (("object", variants(schema, "object", "kind")), ("type", variants(schema, "type", "name"))):
        for name, (required, fields) in cases.items():
            said = bullets.get(name, [])
            if len(said) != 1:
                problems.append("the README has %d bullets '- %s:' (the %s's fields), not one" % (len(said), name, what))
                continue
            always, absent = said[0]
            if always != required or absent != fields - required:
                problems.append("the README's %s '%s' has %s, may lack %s; the schema requires %s, and may lack %s" % (
                    what, name, sorted(always), sorted(absent), sorted(required), sorted(fields - required)))
    if problems:
        checker.fail(["(README)"], "; ".join(problems))
    else:
        checker.passed += 1


def main():
    ddshell, schema_path, readme = sys.argv[1:4]
    disk = sys.argv[4] if len(sys.argv) > 4 else None
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    checker = Checker(os.path.abspath(ddshell), schema)
    check_readme(checker, schema, readme)

    with tempfile.TemporaryDirectory() as folder:
        environment = dict(os.environ, DTM_REGISTRY_FILE=os.path.join(folder, "registry"))

        def run(arguments, definition, status=0, env=environment):
            return checker.run(arguments, definition, status, env, folder)

        catalog = run(["catalog"], "catalog")
        if catalog is None:
            print("0 passed, %d failed" % (checker.failed))
            return 1
        items = representative_items(catalog)
        for item in items:
            run(["attributes", item["name"]], "attributes")
            run(["validity", str(item["id"])], "validity")
            if item["kind"] == "method":
                run(["run", item["name"]], "run")
        run(["run", items[0]["name"]], "run")  # not a method: the module's answer
        device = ["--value", "OperatingMode=1", "--value", "ConfigurationType=0", "--value", "LevelType=1"]
        run(["run", "ReadTableFromDevice_00"] + device +
            ["--device-value", "XValue00_00_00=nan", "--device-value", "XValue01_00_00=-inf"], "run")
        run(["run", "ReadTableFromDevice_00"] + device +
            ["--device-value", "XValue00_00_00=1e-45", "--device-value", "XValue01_00_00=-0"], "run")
        run(["validity", "Message", "--value", "__ZVX__DynAvailability=No Refresh"], "validity")
        run(["run", "update_PaPbPaSetUnitToBus", "--device-value", "PaTbPrimaryValueUnit=cm\u00b2"], "run")
        run(["run", "method_Backup_Locking_Code", "--fail", "read_SWLock_DIAGNOSTIC"], "run")
        run(["info"], "info")

        run(["registry"], "registry")
        run(["register"], "register")
        run(["registry"], "registry")
        run(["unregister"], "register")
        if disk:
            # The last change, the sync of the journal's deletion into the
            # folder, fails: the registration is made but not confirmed.
            trace = os.path.join(folder, "trace")
            on_disk = dict(environment, LD_PRELOAD=disk, DTM_TEST_DISK=folder, DTM_TEST_DISK_TRACE=trace,
                           ASAN_OPTIONS=":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                               "verify_asan_link_order=0"])))
            run(["register"], "register", 0, on_disk)
            with open(trace, encoding="utf-8") as f:
                changes = len(f.read().splitlines())
            del on_disk["DTM_TEST_DISK_TRACE"]
            run(["unregister"], "register")
            run(["register"], "register", 3, dict(on_disk, DTM_TEST_DISK_FAIL="change %d" % changes))

        # Failures: the command line (2), the module or the registry (1).
        not_a_module = os.path.join(folder, "not-a-module.so")
        with open(not_a_module, "w") as f:
            f.write("not a library\n")
        for arguments in (["bogus"], [], ["catalog", "extra"], ["run", "54", "--start-argument", "x"],
                          ["attributes"], ["attributes", "NoSuchItem"], ["--module", "", "info"],
                          ["validity", "Message", "--value", "StatusLocking=Unlockd"],
                          ["run", "54", "--fail", "StatusLocking"],
                          ["run", "54", "--fail"], ["attributes", "Message", "--device-value"],
                          ["validity", "Message", "--value", "XValue00_00_00=1e-50"],
                          ["validity", "Message", "--value", "__ZVX__DynAvailability=4294966296"],
                          ["run", "post_edit_PaPbTagDesc", "--value", "PaPbTagDesc=\udcff"]):
            run(arguments, "failure", 2)
        run(["--module", not_a_module, "catalog"], "failure", 1)
        below_a_file = dict(environment, DTM_REGISTRY_FILE=os.path.join(not_a_module, "registry"))
        run(["register"], "failure", 1, below_a_file)
        run(["unregister"], "failure", 1, below_a_file)
        damaged = os.path.join(folder, "damaged")
        with open(damaged, "w") as f:
            f.write("not a registry, not SQLite either, and long enough to be looked at as such.\n")
        run(["registry"], "failure", 1, dict(environment, DTM_REGISTRY_FILE=damaged))

    print("%d passed, %d failed" % (checker.passed, checker.failed))
    return 1 if checker.failed else 0


if __name__ == "__main__":
    sys.exit(main())
