#pragma once
// JSON views of what the module handed the reference shell: the catalogue it
// built, and what one request left on the shell (the filled object or the
// answer, the lookups, every call, the messages). ddshell prints them; the
// golden tests keep them.
#include <string>

#include "refshell/ReferenceShell.h"
#include "refshell/ObjectViews.h"

namespace refshell {

// A reference to the item of that name: its id is null when the catalogue
// holds no such item.
json referenceTo(const ReferenceShell& shell, const std::string& name);

// The catalogue: `items` in the order received (each id, name, kind, and for
// a variable its type code and class bits), `transactionSets`, `variableSets`.
json catalogJson(const ReferenceShell& shell);

// The items the module looked up during the request (references), in order.
json lookupsJson(const ReferenceShell& shell);
// Every call the module made on the shell during the request, in order: the
// operation followed by its arguments.
json callsJson(const ReferenceShell& shell);
json messagesJson(const ReferenceShell& shell);

// An attribute request: `object` (the object the module answered with),
// `lookups`, `calls`, `messages`. `style`: how the object's values show.
json attributesJson(const ReferenceShell& shell, const CDDObject& answered, ValueStyle style = ValueStyle::Plain);
// A validity request for `item` (of any kind): `item`, `kind`, `valid`,
// `lookups`, `calls`, `messages`.
json validityJson(const ReferenceShell& shell, const CDDObject& item, bool valid);
// A method run for `item` (of any kind): `item`, `kind`, `result`, `calls`,
// `values` (each variable the run changed, by name, with its value),
// `messages`. `style`: how the values show.
json runJson(const ReferenceShell& shell, const CDDObject& item, int result, ValueStyle style = ValueStyle::Plain);

}  // namespace refshell
