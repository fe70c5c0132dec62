/*
 * Stands in for the host, item catalogue, message sink and method runtime that the calculation
 * module calls, so each of those calls becomes one entry in a single record. Shell and Runtime log
 * through Shell::record into a vector reserved once and never grown. Dump turns a filled item
 * object into text, so two objects compare as strings. failingAt arms one failing allocation
 * around a call and reports the outcome, and eachToFail picks which allocation numbers to try. A
 * run starts with clearCalls and is then judged by calls() and dump.
 */
#pragma once
// A shell for the allocation-failure sweeps: it records every call the module
// makes on it without allocating (an operation, an item id and a digest of
// the rest), so that a failing allocation is always the module's or one that
// the shell makes for the module (a value, an item object, a method runtime,
// a kept catalogue object). Runs are compared by their calls and by a dump of
// the objects they filled.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "FailingAllocator.h"
#include "core/ItemIndex.h"
#include "module/AttributeCalculation.h"

namespace sweep {

// Tags one entry point each; runs compare their records as whole vectors, so two runs match only
// with the same calls in the same order, ids and details.
enum class Op : uint8_t {
    GetCatalog, PutObject, RequestSet, ReplySet, VariableSet, ItemObject, ItemValue, MessageSink, Message,
    CreateRuntime, DeleteRuntime, Begin, End, Abort, LastFailed, ReportFailure, AddAbort, RemoveAbort,
    GetInt, GetLong, GetFloat, AssignInt, AssignLong, AssignVariable, Commit, RequestAbort, SendRead, SendWrite,
};

// Holds plain values only, so pushing one into reserved space allocates nothing; the defaulted
// equality compares op, id and detail.
struct Call {
    Op op;
    int32_t id;
    uint64_t detail;
    friend bool operator==(const Call&, const Call&) = default;
};

// Folds v into the running digest h by xor with a value built from v, a fixed constant and shifted
// copies of h; only h is shifted, so the two arguments play different parts and nested mixes keep
// track of which value came where.
inline uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// Folds each byte of a NUL-terminated text into the digest in turn, xor then multiply, reading the
// text in place without copying it.
inline uint64_t textDigest(const char* text) {
    uint64_t h = 14695981039346656037ull;
    for (const char* c = text; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    return h;
}

// The definitions a right catalogue holds, made before any sweep: a
// definition the module hands over is compared with them (CDDDefinition's
// own comparison, which allocates nothing).
inline const std::vector<CDDDefinition>& referenceDefinitions() {
    // Built on first call and then kept; Built's constructor calls this before any failure is
    // armed, so these allocations never fall in a sweep. Indexed by item id, hence kItemCount + 1
    // slots; a slot no catalogue row fills keeps a default-constructed definition.
    static const std::vector<CDDDefinition> table = [] {
        std::vector<CDDDefinition> t(static_cast<std::size_t>(dtm::kItemCount) + 1);
        for (const dtm::CatalogRow& row : dtm::kCatalog)
            t[static_cast<std::size_t>(row.id)] = CDDDefinition(row.id, CStrPP(std::string(row.name)), row.kind);
        return t;
    }();
    return table;
}

inline uint64_t definitionDigest(const CDDDefinition& d) {
    const int32_t id = d.getID();
    // isItemId is checked first, so an id outside the catalogue is never used as an index and
    // counts as not known.
    const bool known = dtm::isItemId(id) && d == referenceDefinitions()[static_cast<std::size_t>(id)];
    // Known definitions fold in 1 and others 2, so a definition whose id is right but that differs
    // from the reference for that id still changes the detail.
    return mix(mix(static_cast<uint64_t>(id), static_cast<uint64_t>(d.getKind())), known ? 1 : 2);
}

// Resolves a name to its id through the item index; each use of the result as an index below is
// guarded by isItemId.
inline int32_t idOfName(const CStrPP& name) { return dtm::itemIdOf(std::string_view(name.ptr())); }

class Shell;

// A method runtime whose answers come from the shell's values; a send of a
// command the shell lets fail makes lastCommandFailed true.
class Runtime : public CMethodRuntime {
public:
    // Keeps a reference to its shell, which must outlive it: every method, the destructor
    // included, records through it.
    explicit Runtime(Shell& shell) : m_shell(shell) {}
    ~Runtime() override;
    void beginMethod(int32_t context, CCalculationHost* host, const CDDDefinition& method, int32_t start) override;
    int32_t endMethod() override;
    void abortMethod(int32_t code) override;
    bool lastCommandFailed() override;
    void reportCommandFailure(int32_t code) override;
    bool addAbortMethod(const CStrPP& method) override;
    float getFloatValue(const CStrPP& item) override;
    bool assignInt(const CStrPP& item, int32_t value) override;
    int32_t getIntValue(const CStrPP& item) override;
    bool assignLong(const CStrPP& item, int32_t value) override;
    int32_t getLongValue(const CStrPP& item) override;
    void requestAbort() override;
    bool removeAbortMethod(const CStrPP& method) override;
    void commitValues() override;
    bool assignVariable(const CStrPP& destination, const CStrPP& source) override;
    void sendReadCommand(const CStrPP& command) override;
    void sendWriteCommand(const CStrPP& command) override;

private:
    void send(Op op, const CStrPP& command);

    Shell& m_shell;
    // Set by each send and returned by lastCommandFailed, so it reflects only the most recent
    // send.
    bool m_lastFailed = false;
    // m_abortCode and m_aborted are set together by abortMethod and read by endMethod; a runtime
    // that is never aborted ends with 0.
    int32_t m_abortCode = 0;
    bool m_aborted = false;
};

// getCatalog and getMessageSink return this same object, so every call made on the host, the
// catalogue or the sink lands in one record, in call order.
class Shell : public CCalculationHost, public CItemCatalog, public CMessageSink {
public:
    // Enough for a whole catalogue build.
    static constexpr std::size_t kCapacity = 16384;

    Shell() {
        // The record's one reservation: record never lets the vector grow past it, so recording
        // never reallocates, and only the module's allocations and those the shell makes for it
        // remain to be counted and failed.
        m_calls.reserve(kCapacity);
        values.resize(static_cast<std::size_t>(dtm::kItemCount) + 1);
        // Values that lead down different branches for different items.
        for (std::size_t id = 1; id < values.size(); ++id) values[id] = CDDCommonVariant(static_cast<int>(id % 3));
        failing.resize(values.size());
        objects.resize(values.size());
    }

    // CCalculationHost
    CMethodRuntime* createMethodRuntime(int32_t context) override {
        // The detail is the context; the runtime comes from operator new, so its creation is one
        // of the allocations a sweep can fail, and its destructor records DeleteRuntime.
        record(Op::CreateRuntime, 0, static_cast<uint64_t>(context));
        return new Runtime(*this);
    }
    CItemCatalog* getCatalog() override {
        record(Op::GetCatalog);
        return this;
    }
    CMessageSink* getMessageSink() override {
        record(Op::MessageSink);
        return this;
    }
    // CItemCatalog
    bool putObject(const CDDObject& object) override {
        const CDDDefinition& d = *object.getcDefinition();
        // The detail folds the definition's digest and the object's dynamic type, then for a
        // variable its class mask and type code (99 with no type info), or for a block its kind,
        // so a difference in any of these changes the recorded call.
        uint64_t detail = mix(definitionDigest(d), typeid(object).hash_code());
        if (const auto* v = dynamic_cast<const CDDVariable*>(&object)) {
            detail = mix(detail, v->variableClass().getMask());
            detail = mix(detail, v->getTypeInfo() ? static_cast<uint64_t>(v->getTypeInfo()->getType()) : 99);
        }
        if (const auto* b = dynamic_cast<const CDDBlock*>(&object)) detail = mix(detail, b->getBlockKind());
        record(Op::PutObject, d.getID(), detail);
        // A clone is kept only while keepObjects is on, which Built turns on just for the
        // catalogue build; an object handed over again for the same id replaces the kept one, and
        // ids outside the catalogue are recorded but not kept.
        if (keepObjects && dtm::isItemId(d.getID())) objects[static_cast<std::size_t>(d.getID())].reset(object.clone());
        return true;
    }
    bool putTransactionRequestSet(const CDDTransactionRef& t, const CDDDefinitionSet& set) override {
        // Recorded under the command's id; setDigest folds in the transaction number and each
        // definition of the set.
        record(Op::RequestSet, t.getCommand().getID(), setDigest(t, set));
        return true;
    }
    bool putTransactionReplySet(const CDDTransactionRef& t, const CDDDefinitionSet& set) override {
        record(Op::ReplySet, t.getCommand().getID(), setDigest(t, set));
        return true;
    }
    bool putVariableSet(const CDDDefinition& variable, const CDDDefinitionSet& set) override {
        record(Op::VariableSet, variable.getID(),
               mix(definitionDigest(variable), static_cast<uint64_t>(set.GetCount())));
        return true;
    }
    CDDObject* getItemObject(int32_t context, const CDDDefinition& item) override {
        record(Op::ItemObject, item.getID(), mix(definitionDigest(item), static_cast<uint64_t>(context)));
        // Null for an id outside the catalogue or one whose object was never kept; otherwise a new
        // clone, another allocation a sweep can fail, so the kept object itself is never handed
        // out.
        if (!dtm::isItemId(item.getID())) return nullptr;
        const auto& object = objects[static_cast<std::size_t>(item.getID())];
        return object ? object->clone() : nullptr;
    }
    CDDCommonVariant* getItemValue(int32_t context, const CDDDefinition& item) override {
        record(Op::ItemValue, item.getID(), mix(definitionDigest(item), static_cast<uint64_t>(context)));
        // Each request makes a new variant copied from values, so reading an item value is an
        // allocation the sweeps fail in turn.
        return new CDDCommonVariant(value(item.getID()));
    }
    // CMessageSink
    bool putMessage(const CStrPP& text) override {
        // Only a digest of the text is kept, so recording a message allocates nothing.
        record(Op::Message, 0, textDigest(text.ptr()));
        return true;
    }

    const CDDCommonVariant& value(int32_t id) const {
        // Ids outside the catalogue read this default-constructed variant, built on the first such
        // call.
        static const CDDCommonVariant none;
        return dtm::isItemId(id) ? values[static_cast<std::size_t>(id)] : none;
    }

    void record(Op op, int32_t id = 0, uint64_t detail = 0) {
        // Pushes only while reserved room is left, so the vector never reallocates; once it is
        // full, this call and every later one are dropped and overflow is set, which a sweep
        // checks after each failed run.
        if (m_calls.size() < m_calls.capacity())
            m_calls.push_back({op, id, detail});
        else
            overflow = true;
    }
    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() {
        // clear keeps the capacity, so the reservation holds for the next run; overflow starts
        // over with the record.
        m_calls.clear();
        overflow = false;
    }
    // The calls as text, for a failure message.
    std::string callText(std::size_t from = 0, std::size_t count = 12) const {
        std::string out;
        for (std::size_t i = from; i < m_calls.size() && i < from + count; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "  %zu: op %d id %d\n", i, static_cast<int>(m_calls[i].op),
                          m_calls[i].id);
            out += line;
        }
        return out;
    }

    // The item values by id, the commands that fail when sent, and whether
    // the catalogue keeps the objects it receives (a shell that gives the
    // block object to the identification commands).
    std::vector<CDDCommonVariant> values;
    // Indexed by command id; send marks the runtime's last command as failed when the sent
    // command's entry is true, so a test can make one chosen command fail each time it is sent.
    std::vector<bool> failing;
    bool keepObjects = false;
    // The kept clones, owned here and indexed by id; getItemObject hands out only copies of them.
    std::vector<std::unique_ptr<CDDObject>> objects;
    bool overflow = false;

private:
    static uint64_t setDigest(const CDDTransactionRef& t, const CDDDefinitionSet& set) {
        // Starts from the command's digest and the transaction number, then folds in each
        // definition of the set in order.
        uint64_t h = mix(definitionDigest(t.getCommand()), static_cast<uint64_t>(t.getNumber()));
        for (const CDDDefinition& d : set.items()) h = mix(h, definitionDigest(d));
        return h;
    }

    std::vector<Call> m_calls;
};

inline Runtime::~Runtime() { m_shell.record(Op::DeleteRuntime); }
inline void Runtime::beginMethod(int32_t context, CCalculationHost* host, const CDDDefinition& method,
                                 int32_t start) {
    // The detail folds the method's digest, the context, the start value and whether the host
    // passed is this shell (1 or 0).
    m_shell.record(Op::Begin, method.getID(),
                   mix(mix(definitionDigest(method), static_cast<uint64_t>(context)),
                       mix(static_cast<uint64_t>(start), host == &m_shell)));
}
inline int32_t Runtime::endMethod() {
    m_shell.record(Op::End);
    // Returns the code of the last abortMethod if there was one, else 0; after abortMethod(-2),
    // for example, this returns -2.
    return m_aborted ? m_abortCode : 0;
}
inline void Runtime::abortMethod(int32_t code) {
    m_shell.record(Op::Abort, 0, static_cast<uint64_t>(code));
    m_aborted = true;
    m_abortCode = code;
}
inline bool Runtime::lastCommandFailed() {
    m_shell.record(Op::LastFailed);
    return m_lastFailed;
}
inline void Runtime::reportCommandFailure(int32_t code) {
    m_shell.record(Op::ReportFailure, 0, static_cast<uint64_t>(code));
}
inline bool Runtime::addAbortMethod(const CStrPP& method) {
    m_shell.record(Op::AddAbort, idOfName(method));
    return true;
}
inline bool Runtime::removeAbortMethod(const CStrPP& method) {
    m_shell.record(Op::RemoveAbort, idOfName(method));
    return true;
}
inline float Runtime::getFloatValue(const CStrPP& item) {
    m_shell.record(Op::GetFloat, idOfName(item));
    // The name is resolved twice, once for the record and once for the read; an id outside the
    // catalogue reads the default variant.
    return m_shell.value(idOfName(item)).getFloat();
}
inline int32_t Runtime::getIntValue(const CStrPP& item) {
    m_shell.record(Op::GetInt, idOfName(item));
    return m_shell.value(idOfName(item)).getInt();
}
inline int32_t Runtime::getLongValue(const CStrPP& item) {
    m_shell.record(Op::GetLong, idOfName(item));
    return m_shell.value(idOfName(item)).getLong();
}
inline bool Runtime::assignInt(const CStrPP& item, int32_t value) {
    // The value is recorded as detail but not stored, so later reads still see the shell's values
    // and a repeated run reads the same values as the first.
    m_shell.record(Op::AssignInt, idOfName(item), static_cast<uint64_t>(value));
    return true;
}
inline bool Runtime::assignLong(const CStrPP& item, int32_t value) {
    m_shell.record(Op::AssignLong, idOfName(item), static_cast<uint64_t>(value));
    return true;
}
inline bool Runtime::assignVariable(const CStrPP& destination, const CStrPP& source) {
    m_shell.record(Op::AssignVariable, idOfName(destination), static_cast<uint64_t>(idOfName(source)));
    return true;
}
inline void Runtime::requestAbort() { m_shell.record(Op::RequestAbort); }
inline void Runtime::commitValues() { m_shell.record(Op::Commit); }
inline void Runtime::sendReadCommand(const CStrPP& command) { send(Op::SendRead, command); }
inline void Runtime::sendWriteCommand(const CStrPP& command) { send(Op::SendWrite, command); }
inline void Runtime::send(Op op, const CStrPP& command) {
    const int32_t id = idOfName(command);
    m_shell.record(op, id);
    // Each send overwrites the flag, so lastCommandFailed reports only on the latest send; a name
    // outside the catalogue never fails.
    m_lastFailed = dtm::isItemId(id) && m_shell.failing[static_cast<std::size_t>(id)];
}

// Everything an item object holds, as text.
class Dump {
public:
    explicit Dump(const CDDObject& object) {
        m_out.reserve(8192);
        write(object);
    }
    const std::string& text() const { return m_out; }

private:
    Dump& operator<<(const char* text) {
        m_out += text;
        return *this;
    }
    Dump& operator<<(const std::string& text) {
        m_out += text;
        return *this;
    }
    // Quotes the text so that an empty one still shows, as '', and where one text ends is clear.
    Dump& operator<<(const CStrPP& text) {
        m_out += '\'';
        m_out += text.str();
        m_out += '\'';
        return *this;
    }
    Dump& operator<<(long long number) {
        char buffer[32];
        // Each number gets a leading space, so neighbouring numbers stay apart: 3 then 4 give " 3
        // 4".
        std::snprintf(buffer, sizeof buffer, " %lld", number);
        m_out += buffer;
        return *this;
    }
    Dump& operator<<(int number) { return *this << static_cast<long long>(number); }
    Dump& operator<<(unsigned number) { return *this << static_cast<long long>(number); }
    Dump& operator<<(bool on) { return *this << (on ? " on" : " off"); }
    Dump& operator<<(double number) {
        char buffer[48];
        // %a writes the value in hexadecimal with every bit of its significand, 1.0 as " 0x1p+0",
        // so dumps that match carry exactly equal numbers.
        std::snprintf(buffer, sizeof buffer, " %a", number);
        m_out += buffer;
        return *this;
    }
    template <typename T>
    Dump& operator<<(const std::optional<T>& v) {
        // A missing value shows as " -"; an enum is written as its int.
        if (!v) return *this << " -";
        if constexpr (std::is_enum_v<T>)
            return *this << static_cast<int>(*v);
        else
            return *this << *v;
    }
    Dump& operator<<(const CDDCommonVariant& v) {
        // Each value is tagged with its type, so an int 1 (" int 1") and a bool true (" bool on")
        // dump differently; Float values are read through getDouble.
        switch (v.getType()) {
            case CDDCommonVariant::Type::Empty: return *this << " empty";
            case CDDCommonVariant::Type::Int: return *this << " int" << v.getInt();
            case CDDCommonVariant::Type::Unsigned: return *this << " unsigned" << v.getUnsigned();
            case CDDCommonVariant::Type::Bool: return *this << " bool" << v.getBool();
            case CDDCommonVariant::Type::Float: return *this << " float" << v.getDouble();
            case CDDCommonVariant::Type::Double: return *this << " double" << v.getDouble();
            case CDDCommonVariant::Type::String: return *this << " string " << CStrPP(v.getString().c_str());
        }
        return *this;
    }
    Dump& operator<<(const CDDDefinition& d) {
        return *this << " (" << d.getID() << " " << d.getName() << static_cast<int>(d.getKind()) << ")";
    }
    template <typename Items>
    Dump& list(const Items* items) {
        // A missing list writes " -" and an empty one " [ ]", so the two dump differently.
        if (!items) return *this << " -";
        *this << " [";
        for (const CDDDefinition& d : items->items()) *this << d;
        return *this << " ]";
    }
    Dump& dataItems(const CDDDataItemList* items) {
        if (!items) return *this << " -";
        *this << " [";
        for (const CDDDataItem& item : items->items())
            *this << item.getKind() << item.reference().getDefinition() << item.getMask();
        return *this << " ]";
    }

    // Common fields come first, then those of the first class in the chain below that the object's
    // dynamic type matches; an object matching none dumps only the common fields.
    void write(const CDDObject& object) {
        *this << *object.getcDefinition() << " " << typeid(object).name() << " label" << object.getLabel()
              << " help" << object.getHelp() << " available" << object.getAttributesAvailable();
        if (const auto* v = dynamic_cast<const CDDVariable*>(&object)) {
            *this << " class" << v->variableClass().getMask() << " read" << v->getHandling(eDDHandlingRead)
                  << " write" << v->getHandling(eDDHandlingWrite) << " unit" << v->getConstantUnit();
            *this << " pre-edit";
            list(v->getPreEditActions()) << " post-edit";
            list(v->getPostEditActions()) << " post-read";
            list(v->getPostReadActions()) << " post-write";
            list(v->getPostWriteActions());
            // The type block is written only when the variable has type info; without it the dump
            // ends with the post-write list.
            if (const CDDType* t = v->getTypeInfo()) {
                *this << " type" << static_cast<int>(t->getType()) << " size" << t->getSize() << " scaling"
                      << t->getScalingFactor() << " display" << t->getDisplayFormat() << " edit"
                      << t->getEditFormat() << " ranges" << t->getMaxRangeNo() << " max-enum"
                      << t->getMaxEnumIndex() << " max-bit" << t->getMaxBitEnumIndex();
                for (const auto& [n, min] : t->getMinValues()) *this << " min" << n << min;
                for (const auto& [n, max] : t->getMaxValues()) *this << " max" << n << max;
                *this << " default";
                if (t->getDefaultValue()) *this << *t->getDefaultValue();
                for (const CDDEnumerator& e : t->enumerators().items())
                    *this << " enum" << e.getValue() << e.getDescription() << e.getHelp();
                for (const CDDBitEnumerator& b : t->bitEnumerators().items())
                    *this << " bit" << b.getValue() << b.getDescription() << b.getHelp() << b.getMethod();
            }
        } else if (const auto* c = dynamic_cast<const CDDCommand*>(&object)) {
            *this << " slot";
            // Slot, index and block always write their label but their value only when present, so
            // an absent one still marks its place.
            if (c->getSlot()) *this << c->getSlot()->getSlot();
            *this << " index";
            if (c->getIndex()) *this << c->getIndex()->getIndex();
            *this << " block";
            if (c->getBlock()) *this << *c->getBlock()->getcDefinition() << c->getBlock()->getNumber();
            *this << " operation" << c->getOperation();
            if (const CDDTransactionSet* set = c->getTransactionSet()) {
                for (const CDDTransaction& t : set->items()) {
                    *this << " transaction" << t.getNumber() << " request";
                    dataItems(t.getRequest()) << " reply";
                    dataItems(t.getReply());
                }
            }
        } else if (const auto* m = dynamic_cast<const CDDMenu*>(&object)) {
            *this << " access" << m->getAccess() << " pre-read";
            list(m->getPreReadActions()) << " post-read";
            list(m->getPostReadActions()) << " pre-write";
            list(m->getPreWriteActions()) << " post-write";
            list(m->getPostWriteActions());
            if (const CDDMenuItemList* items = m->getMenuItems())
                for (const CDDMenuItem& e : items->items())
                    *this << " entry" << e.getItem() << e.getQualification(eDDMenuItemQualified);
        } else if (const auto* method = dynamic_cast<const CDDMethod*>(&object)) {
            *this << " class" << method->methodClass().getMask() << " access" << method->getAccess()
                  << " validity" << method->getValidity();
        } else if (const auto* r = dynamic_cast<const CDDRefresh*>(&object)) {
            *this << " reread";
            list(r->getReread()) << " changed";
            list(r->getChanged());
        } else if (const auto* u = dynamic_cast<const CDDUnit*>(&object)) {
            *this << " unit" << u->getUnit() << " dependents";
            list(u->getReread());
        } else if (const auto* col = dynamic_cast<const CDDCollection*>(&object)) {
            if (const CDDMemberSet* members = col->getMemberSet())
                for (const CDDMember& member : members->items())
                    *this << " member" << member.getKey() << member.getDefinition() << member.getDescription()
                          << member.getHelp();
        } else if (const auto* a = dynamic_cast<const CDDItemArray*>(&object)) {
            if (const CDDElementSet* elements = a->getElementSet())
                for (const auto& [index, e] : elements->items())
                    *this << " element" << index << e.getValue() << e.getDefinition() << e.getDescription()
                          << e.getHelp();
        } else if (const auto* b = dynamic_cast<const CDDBlock*>(&object)) {
            *this << " kind" << static_cast<int>(b->getBlockKind()) << " type" << b->getType() << " number"
                  << b->getNumber();
        }
    }

    std::string m_out;
};

inline std::string dump(const CDDObject& object) { return Dump(object).text(); }

// Runs `call` under a failure of its nth allocation: whether the failure
// came about, and whether std::bad_alloc passed out of the call (any other
// exception passes on to the test).
struct Outcome {
    bool failed = false;
    bool threw = false;
};
template <typename Call>
Outcome failingAt(long n, Call&& call) {
    Outcome outcome;
    // Arming right before the call keeps allocations made before failingAt out of the count.
    alloc::failNth(n);
    try {
        call();
    } catch (const std::bad_alloc&) {
        outcome.threw = true;
    } catch (...) {
        alloc::failNth(0);
        throw;
    }
    // Read before disarming, since failNth clears the flag; when the call makes fewer than n
    // allocations, failed stays false.
    outcome.failed = alloc::failed();
    alloc::failNth(0);
    return outcome;
}

// The allocations 1 to total to fail: the first `head` and the last `tail`
// in full, every `stride`th of the rest.
template <typename Each>
void eachToFail(long total, long head, long tail, long stride, Each&& each) {
    // For example, total 10, head 2, tail 2 and stride 3 give 1 and 2, then 5 and 8, where (n - 2)
    // % 3 is 0, then 9 and 10.
    for (long n = 1; n <= total; ++n) {
        // A stride of 0 or 1 takes every n, and this is checked before the modulo, so a stride of
        // 0 is never divided by.
        const bool inFull = stride <= 1 || n <= head || n > total - tail;
        if (inFull || (n - head) % stride == 0) each(n);
    }
}

}  // namespace sweep
