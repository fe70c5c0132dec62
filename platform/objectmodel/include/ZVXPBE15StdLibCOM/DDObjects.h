/*
 * Defines the item objects of a device description and the parts they carry. Items and parts refer
 * to one another through CDDDefinition values (id, name, kind) copied into them, not through
 * pointers to other items. Every item derives from CDDObject, which holds its definition, label
 * and help. Each kind adds its own parts: by value, in CDDCopyList-based lists, or through
 * CDDOwned, which deep-copies when copied. Because of that, each clone() is a plain copy
 * construction and yields a deep copy, and optional fields stay absent until their put or set
 * call.
 */
#pragma once
// Item objects of the device-description object model and their parts.
//
// The parts that lists and sets hold by value move as well as copy, so that
// a growing list moves what it holds.
//
// Ownership: an object passed by pointer to an operation whose name begins
// with "set" becomes the receiver's (it frees the one it replaces); Add and
// Insert keep a copy of what they are given; getters return parts that stay
// the object's. Every part an object keeps is its own copy, so an item object
// can be copied whole and outlives everything the caller handed it.
//
// Every polymorphic class declares its destructor here and defines it in the
// library: that destructor is the class's key function, so its vtable and type
// information live in the library alone. An object a module made or filled
// then stays valid after the module is unloaded. A new polymorphic class
// follows the same rule.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ZVXPBE15StdLibCOM/CDDCommonVariant.h"
#include "ZVXPBE15StdLibCOM/CStrPP.h"
#include "ZVXPBE15StdLibCOM/DDEnums.h"
#include "ZVXPBE15StdLibCOM/Export.h"

// ---------------------------------------------------------------------------
// Definitions, lists and sets

class ZVX_OM_API CDDDefinition {
public:
    // A default definition has id 0, a default-constructed name and kind eDDVariable.
    CDDDefinition() = default;
    CDDDefinition(int32_t id, const CStrPP& name, enumDDObjectKind kind)
        : m_id(id), m_name(name), m_kind(kind) {}
    CDDDefinition(const CDDDefinition&) = default;
    CDDDefinition& operator=(const CDDDefinition&) = default;
    // noexcept matters here: std::vector reallocation moves only elements whose move constructor
    // cannot throw, and copies the rest.
    CDDDefinition(CDDDefinition&&) noexcept = default;
    CDDDefinition& operator=(CDDDefinition&&) noexcept = default;
    virtual ~CDDDefinition();

    int32_t getID() const { return m_id; }
    // Returns the name by value, a copy the caller keeps.
    CStrPP getName() const { return m_name; }
    enumDDObjectKind getKind() const { return m_kind; }

    // Equal only when id, name and kind all match; two definitions with the same id but different
    // names are unequal.
    friend bool operator==(const CDDDefinition& a, const CDDDefinition& b) {
        return a.m_id == b.m_id && a.m_name == b.m_name && a.m_kind == b.m_kind;
    }

private:
    int32_t m_id = 0;
    CStrPP m_name;
    enumDDObjectKind m_kind = eDDVariable;
};

// Ordered list of definitions (edit and transfer actions, members).
class ZVX_OM_API CDDDefinitionList {
public:
    CDDDefinitionList() = default;
    virtual ~CDDDefinitionList();
    // Inserts a copy before position `before` (or after `after`); -1 and -1
    // append.
    void Add(const CDDDefinition& definition, int32_t before = -1, int32_t after = -1);
    // The size is narrowed to int32_t, the index type GetAt takes.
    int32_t GetCount() const { return static_cast<int32_t>(m_items.size()); }
    // Bounds-checked by vector::at: a negative index becomes a huge size_t and, like one past the
    // end, throws std::out_of_range.
    const CDDDefinition& GetAt(int32_t i) const { return m_items.at(static_cast<std::size_t>(i)); }
    // Read-only view of the stored copies, in list order.
    const std::vector<CDDDefinition>& items() const { return m_items; }

private:
    std::vector<CDDDefinition> m_items;
};

// Set of definitions in insertion order; an entry inserted twice stands twice.
class ZVX_OM_API CDDDefinitionSet {
public:
    CDDDefinitionSet() = default;
    virtual ~CDDDefinitionSet();
    void Insert(const CDDDefinition& definition) { m_items.push_back(definition); }
    int32_t GetCount() const { return static_cast<int32_t>(m_items.size()); }
    const CDDDefinition& GetAt(int32_t i) const { return m_items.at(static_cast<std::size_t>(i)); }
    const std::vector<CDDDefinition>& items() const { return m_items; }

private:
    std::vector<CDDDefinition> m_items;
};

// Gives refresh and unit relations a distinct type for their variable sets; Insert does not check
// the kind of what it stores.
class ZVX_OM_API CDDVariableDefinitionSet : public CDDDefinitionSet {
public:
    ~CDDVariableDefinitionSet() override;
};

// Names transaction `number` of a command.
class ZVX_OM_API CDDTransactionRef {
public:
    // Copies the command's definition, so the reference does not depend on the caller's object.
    CDDTransactionRef(int32_t number, const CDDDefinition& command) : m_number(number), m_command(command) {}
    virtual ~CDDTransactionRef();
    int32_t getNumber() const { return m_number; }
    const CDDDefinition& getCommand() const { return m_command; }

private:
    int32_t m_number;
    CDDDefinition m_command;
};

// ---------------------------------------------------------------------------
// Item objects

class ZVX_OM_API CDDObject {
public:
    // Every item object starts from a copy of its definition and keeps it for its whole life;
    // there is no setter for it.
    explicit CDDObject(const CDDDefinition& definition) : m_definition(definition) {}
    virtual ~CDDObject();
    // A whole copy, the caller's: the way a shell keeps an object it is handed.
    virtual CDDObject* clone() const = 0;

    // Points into this object: never null, and valid only while the object lives.
    const CDDDefinition* getcDefinition() const { return &m_definition; }

    // Defaults to false; the flag is stored as given, and nothing here ties it to the other
    // fields.
    void putAttributesAvailable(bool available) { m_attributesAvailable = available; }
    bool getAttributesAvailable() const { return m_attributesAvailable; }

    void putLabel(const CStrPP& label) { m_label = label; }
    // Empty until putLabel is called, so an absent label is told apart from one set to an empty
    // string.
    const std::optional<CStrPP>& getLabel() const { return m_label; }
    void putHelp(const CStrPP& help) { m_help = help; }
    const std::optional<CStrPP>& getHelp() const { return m_help; }

protected:
    // Copying is protected, so only derived classes copy, as their clone() does; outside code
    // cannot slice an item into a bare CDDObject.
    CDDObject(const CDDObject&) = default;
    CDDObject& operator=(const CDDObject&) = default;

private:
    CDDDefinition m_definition;
    bool m_attributesAvailable = false;
    std::optional<CStrPP> m_label;
    std::optional<CStrPP> m_help;
};

// Class numbers 0 to 18, each on or off.
class ZVX_OM_API CDDClassInfo {
public:
    virtual ~CDDClassInfo();
    void putClassInfo(int32_t number, bool on);
    bool getClassInfo(int32_t number) const;
    uint32_t getMask() const { return m_mask; }

private:
    // All on/off states in one word, 0 until putClassInfo changes it; getMask returns the word
    // unchanged.
    uint32_t m_mask = 0;
};
// Same storage as CDDClassInfo; the separate classes let variables and methods carry distinct
// class types.
class ZVX_OM_API CDDVariableClass : public CDDClassInfo {
public:
    ~CDDVariableClass() override;
};
class ZVX_OM_API CDDMethodClass : public CDDClassInfo {
public:
    ~CDDMethodClass() override;
};

class ZVX_OM_API CDDEnumerator {
public:
    CDDEnumerator() = default;
    CDDEnumerator(const CDDEnumerator&) = default;
    CDDEnumerator& operator=(const CDDEnumerator&) = default;
    CDDEnumerator(CDDEnumerator&&) noexcept = default;
    CDDEnumerator& operator=(CDDEnumerator&&) noexcept = default;
    virtual ~CDDEnumerator();
    void putValue(int32_t value) { m_value = value; }
    int32_t getValue() const { return m_value; }
    void putDescription(const CStrPP& text) { m_description = text; }
    const CStrPP& getDescription() const { return m_description; }
    void putHelp(const CStrPP& text) { m_help = text; }
    const CStrPP& getHelp() const { return m_help; }

private:
    // Value defaults to 0, description and help to default-constructed strings; unlike CDDObject
    // these fields are plain, not optional.
    int32_t m_value = 0;
    CStrPP m_description;
    CStrPP m_help;
};

class ZVX_OM_API CDDBitEnumerator {
public:
    // The bit value is fixed at construction; there is no putValue.
    explicit CDDBitEnumerator(int32_t bit) : m_value(bit) {}
    CDDBitEnumerator(const CDDBitEnumerator&) = default;
    CDDBitEnumerator& operator=(const CDDBitEnumerator&) = default;
    CDDBitEnumerator(CDDBitEnumerator&&) noexcept = default;
    CDDBitEnumerator& operator=(CDDBitEnumerator&&) noexcept = default;
    virtual ~CDDBitEnumerator();
    int32_t getValue() const { return m_value; }
    void putDescription(const CStrPP& text) { m_description = text; }
    const CStrPP& getDescription() const { return m_description; }
    void putHelp(const CStrPP& text) { m_help = text; }
    const CStrPP& getHelp() const { return m_help; }
    // Keeps its own copy of the method's definition.
    void putMethod(const CDDDefinition& method) { m_method = method; }
    const std::optional<CDDDefinition>& getMethod() const { return m_method; }

private:
    int32_t m_value;
    CStrPP m_description;
    CStrPP m_help;
    // Empty unless putMethod was called.
    std::optional<CDDDefinition> m_method;
};

// The storage of the list classes below. It has no virtual functions of its
// own: each list class derived from it is polymorphic with a destructor of its
// own, so its type information is the library's.
template <typename T>
class CDDCopyList {
public:
    // Inserts at index `before` when it names an existing element, shifting that element and those
    // after it back; any other value, -1 included, appends. Example: on a list of 3, before=1
    // makes the copy element 1 and the list 4 long, while before=3 or 7 appends it as element 3.
    void Add(const T& item, int32_t before = -1, int32_t after = -1) {
        (void)after;
        // before is cast only after the >= 0 check, so a negative value never wraps to a huge
        // size.
        if (before >= 0 && static_cast<std::size_t>(before) < m_items.size())
            m_items.insert(m_items.begin() + before, item);
        else
            m_items.push_back(item);
    }
    int32_t GetCount() const { return static_cast<int32_t>(m_items.size()); }
    // Throws std::out_of_range for a negative or too large index, as vector::at does after the
    // cast.
    const T& GetAt(int32_t i) const { return m_items.at(static_cast<std::size_t>(i)); }
    const std::vector<T>& items() const { return m_items; }

protected:
    // Constructors and destructor are protected: the template is only a base, and with no virtual
    // destructor it must not be deleted through a CDDCopyList pointer.
    CDDCopyList() = default;
    CDDCopyList(const CDDCopyList&) = default;
    CDDCopyList& operator=(const CDDCopyList&) = default;
    ~CDDCopyList() = default;

private:
    std::vector<T> m_items;
};

// Enumerators in the order they were added; values are not checked for repeats.
class ZVX_OM_API CDDEnumeratorSet : public CDDCopyList<CDDEnumerator> {
public:
    virtual ~CDDEnumeratorSet();
};
class ZVX_OM_API CDDBitEnumeratorSet : public CDDCopyList<CDDBitEnumerator> {
public:
    virtual ~CDDBitEnumeratorSet();
};

class ZVX_OM_API CDDType {
public:
    // The variable type is fixed at construction; every other attribute is optional or empty until
    // put.
    explicit CDDType(enumDDVariableType type) : m_type(type) {}
    CDDType(const CDDType&) = default;
    CDDType& operator=(const CDDType&) = default;
    virtual ~CDDType();

    enumDDVariableType getType() const { return m_type; }
    void putSize(int32_t size) { m_size = size; }
    // Size, scaling factor and formats are optional, so an unset value is told apart from a zero
    // or empty one.
    const std::optional<int32_t>& getSize() const { return m_size; }
    void putScalingFactor(double factor) { m_scalingFactor = factor; }
    const std::optional<double>& getScalingFactor() const { return m_scalingFactor; }
    void putDisplayFormat(const CStrPP& format) { m_displayFormat = format; }
    const std::optional<CStrPP>& getDisplayFormat() const { return m_displayFormat; }
    void putEditFormat(const CStrPP& format) { m_editFormat = format; }
    const std::optional<CStrPP>& getEditFormat() const { return m_editFormat; }
    void putMaxRangeNo(int32_t number) { m_maxRangeNo = number; }
    const std::optional<int32_t>& getMaxRangeNo() const { return m_maxRangeNo; }
    // Keyed by range number; a second value for the same range replaces the first. Example:
    // putMinValues(0, a) then putMinValues(0, b) leaves one entry, b.
    void putMinValues(int32_t range, const CDDCommonVariant& value) { m_min[range] = value; }
    void putMaxValues(int32_t range, const CDDCommonVariant& value) { m_max[range] = value; }
    // The maps iterate in ascending range number, whatever order the values were put in.
    const std::map<int32_t, CDDCommonVariant>& getMinValues() const { return m_min; }
    const std::map<int32_t, CDDCommonVariant>& getMaxValues() const { return m_max; }
    void putDefaultValue(const CDDCommonVariant& value) { m_default = value; }
    // Absent until putDefaultValue; a later call replaces the value.
    const std::optional<CDDCommonVariant>& getDefaultValue() const { return m_default; }
    void putMaxEnumIndex(int32_t index) { m_maxEnumIndex = index; }
    const std::optional<int32_t>& getMaxEnumIndex() const { return m_maxEnumIndex; }
    // Mutable access for filling the set in place; the pointer is into this type and never null.
    CDDEnumeratorSet* getEnumeratorSet() { return &m_enumerators; }
    const CDDEnumeratorSet& enumerators() const { return m_enumerators; }
    void putMaxBitEnumIndex(int32_t index) { m_maxBitEnumIndex = index; }
    const std::optional<int32_t>& getMaxBitEnumIndex() const { return m_maxBitEnumIndex; }
    CDDBitEnumeratorSet* getBitEnumeratorSet() { return &m_bitEnumerators; }
    const CDDBitEnumeratorSet& bitEnumerators() const { return m_bitEnumerators; }

private:
    enumDDVariableType m_type;
    std::optional<int32_t> m_size;
    std::optional<double> m_scalingFactor;
    std::optional<CStrPP> m_displayFormat;
    std::optional<CStrPP> m_editFormat;
    // Stored as given; nothing checks it against the entries in m_min or m_max.
    std::optional<int32_t> m_maxRangeNo;
    std::map<int32_t, CDDCommonVariant> m_min;
    std::map<int32_t, CDDCommonVariant> m_max;
    std::optional<CDDCommonVariant> m_default;
    std::optional<int32_t> m_maxEnumIndex;
    // Held by value, not through CDDOwned: the sets exist from construction and copy along with
    // the type.
    CDDEnumeratorSet m_enumerators;
    std::optional<int32_t> m_maxBitEnumIndex;
    CDDBitEnumeratorSet m_bitEnumerators;
};

// An owned, deep-copied part: what "set" operations store.
template <typename T>
class CDDOwned {
public:
    CDDOwned() = default;
    // Copying allocates a new T copied from the other's, so two copies never share a part; an
    // empty source gives an empty copy.
    CDDOwned(const CDDOwned& other) : m_ptr(other.m_ptr ? std::make_unique<T>(*other.m_ptr) : nullptr) {}
    CDDOwned& operator=(const CDDOwned& other) {
        // Self-assignment skips the copy and leaves the part as it is.
        if (this != &other) m_ptr = other.m_ptr ? std::make_unique<T>(*other.m_ptr) : nullptr;
        return *this;
    }
    // Moves hand over the pointer and leave the source empty.
    CDDOwned(CDDOwned&&) noexcept = default;
    CDDOwned& operator=(CDDOwned&&) noexcept = default;
    // Takes ownership of p and deletes the part held before; a null p leaves the part empty.
    void reset(T* p) { m_ptr.reset(p); }
    // Returns a pointer the owner keeps; null when nothing is set.
    T* get() const { return m_ptr.get(); }

private:
    std::unique_ptr<T> m_ptr;
};

class ZVX_OM_API CDDVariable : public CDDObject {
public:
    explicit CDDVariable(const CDDDefinition& definition) : CDDObject(definition) {}
    // clone copies every part: the CDDOwned members deep-copy, so the clone shares nothing with
    // this variable.
    CDDObject* clone() const override { return new CDDVariable(*this); }
    ~CDDVariable() override;

    // Pointer into the variable for setting class numbers in place; never null.
    CDDVariableClass* getClass() { return &m_class; }
    const CDDVariableClass& variableClass() const { return m_class; }
    void putHandling(enumDDVariableHandlingType handling, bool on);
    bool getHandling(enumDDVariableHandlingType handling) const;
    // Takes ownership of type and frees the type held before; getTypeInfo returns null until a
    // type is set.
    void setTypeInfo(CDDType* type) { m_type.reset(type); }
    // A non-const pointer from a const getter: the type can be changed through it, though it stays
    // the variable's.
    CDDType* getTypeInfo() const { return m_type.get(); }
    void putConstantUnit(const CStrPP& unit) { m_constantUnit = unit; }
    const std::optional<CStrPP>& getConstantUnit() const { return m_constantUnit; }
    // Each action list is owned and freed on replacement; its getter returns null for a list never
    // set.
    void setPreEditActions(CDDDefinitionList* list) { m_preEdit.reset(list); }
    void setPostEditActions(CDDDefinitionList* list) { m_postEdit.reset(list); }
    void setPostReadActions(CDDDefinitionList* list) { m_postRead.reset(list); }
    void setPostWriteActions(CDDDefinitionList* list) { m_postWrite.reset(list); }
    CDDDefinitionList* getPreEditActions() const { return m_preEdit.get(); }
    CDDDefinitionList* getPostEditActions() const { return m_postEdit.get(); }
    CDDDefinitionList* getPostReadActions() const { return m_postRead.get(); }
    CDDDefinitionList* getPostWriteActions() const { return m_postWrite.get(); }

private:
    CDDVariableClass m_class;
    // Both flags start false; the braces value-initialize them.
    std::array<bool, 2> m_handling{};
    CDDOwned<CDDType> m_type;
    std::optional<CStrPP> m_constantUnit;
    CDDOwned<CDDDefinitionList> m_preEdit, m_postEdit, m_postRead, m_postWrite;
};

// Command parts.
class ZVX_OM_API CDDSlot {
public:
    explicit CDDSlot(int32_t slot) : m_slot(slot) {}
    virtual ~CDDSlot();
    int32_t getSlot() const { return m_slot; }

private:
    int32_t m_slot;
};

class ZVX_OM_API CDDIndex {
public:
    explicit CDDIndex(int32_t index) : m_index(index) {}
    virtual ~CDDIndex();
    int32_t getIndex() const { return m_index; }

private:
    int32_t m_index;
};

class ZVX_OM_API CDDReference {
public:
    CDDReference() = default;
    CDDReference(const CDDReference&) = default;
    CDDReference& operator=(const CDDReference&) = default;
    CDDReference(CDDReference&&) noexcept = default;
    CDDReference& operator=(CDDReference&&) noexcept = default;
    virtual ~CDDReference();
    // The definition is empty until putDefinition, so a reference can exist without naming
    // anything.
    void putDefinition(const CDDDefinition& definition) { m_definition = definition; }
    const std::optional<CDDDefinition>& getDefinition() const { return m_definition; }

private:
    std::optional<CDDDefinition> m_definition;
};

class ZVX_OM_API CDDDataItem {
public:
    CDDDataItem() = default;
    CDDDataItem(const CDDDataItem&) = default;
    CDDDataItem& operator=(const CDDDataItem&) = default;
    CDDDataItem(CDDDataItem&&) noexcept = default;
    CDDDataItem& operator=(CDDDataItem&&) noexcept = default;
    virtual ~CDDDataItem();
    // Kind and mask are optional and absent until put, so a data item may carry only a reference.
    void putKind(enumDDDataItemType kind) { m_kind = kind; }
    std::optional<enumDDDataItemType> getKind() const { return m_kind; }
    CDDReference* getReference() { return &m_reference; }
    const CDDReference& reference() const { return m_reference; }
    void putMask(int32_t mask) { m_mask = mask; }
    std::optional<int32_t> getMask() const { return m_mask; }

private:
    std::optional<enumDDDataItemType> m_kind;
    CDDReference m_reference;
    std::optional<int32_t> m_mask;
};

class ZVX_OM_API CDDDataItemList : public CDDCopyList<CDDDataItem> {
public:
    virtual ~CDDDataItemList();
};

class ZVX_OM_API CDDTransaction {
public:
    // The number is fixed at construction; the request and reply lists start null.
    explicit CDDTransaction(int32_t number) : m_number(number) {}
    // Copies deep-copy the request and reply lists through CDDOwned, which lets CDDTransactionSet
    // keep transactions by value.
    CDDTransaction(const CDDTransaction&) = default;
    CDDTransaction& operator=(const CDDTransaction&) = default;
    CDDTransaction(CDDTransaction&&) noexcept = default;
    CDDTransaction& operator=(CDDTransaction&&) noexcept = default;
    virtual ~CDDTransaction();
    int32_t getNumber() const { return m_number; }
    void setRequest(CDDDataItemList* list) { m_request.reset(list); }
    void setReply(CDDDataItemList* list) { m_reply.reset(list); }
    CDDDataItemList* getRequest() const { return m_request.get(); }
    CDDDataItemList* getReply() const { return m_reply.get(); }

private:
    int32_t m_number;
    CDDOwned<CDDDataItemList> m_request, m_reply;
};

class ZVX_OM_API CDDTransactionSet {
public:
    virtual ~CDDTransactionSet();
    // Appends a copy, including copies of its request and reply lists; numbers are not checked for
    // repeats.
    void Insert(const CDDTransaction& transaction) { m_items.push_back(transaction); }
    int32_t GetCount() const { return static_cast<int32_t>(m_items.size()); }
    const CDDTransaction& GetAt(int32_t i) const { return m_items.at(static_cast<std::size_t>(i)); }
    const std::vector<CDDTransaction>& items() const { return m_items; }

private:
    std::vector<CDDTransaction> m_items;
};

class ZVX_OM_API CDDBlock : public CDDObject {
public:
    // Block kind defaults to physical; type and number stay absent until put.
    explicit CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind = eDDBlockKindPhysical)
        : CDDObject(definition), m_blockKind(kind) {}
    CDDObject* clone() const override { return new CDDBlock(*this); }
    ~CDDBlock() override;
    void putType(enumDDBlockType type) { m_type = type; }
    std::optional<enumDDBlockType> getType() const { return m_type; }
    void putNumber(int32_t number) { m_number = number; }
    std::optional<int32_t> getNumber() const { return m_number; }
    void putBlockKind(enumDDBlockKind kind) { m_blockKind = kind; }
    enumDDBlockKind getBlockKind() const { return m_blockKind; }

private:
    enumDDBlockKind m_blockKind;
    std::optional<enumDDBlockType> m_type;
    std::optional<int32_t> m_number;
};

class ZVX_OM_API CDDCommand : public CDDObject {
public:
    explicit CDDCommand(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDObject* clone() const override { return new CDDCommand(*this); }
    ~CDDCommand() override;
    // Takes ownership of slot and frees the one held before; null until set.
    void setSlot(CDDSlot* slot) { m_slot.reset(slot); }
    CDDSlot* getSlot() const { return m_slot.get(); }
    void setIndex(CDDIndex* index) { m_index.reset(index); }
    CDDIndex* getIndex() const { return m_index.get(); }
    // Keeps its own copy of the block object.
    void putBlock(const CDDBlock& block) { m_block.reset(new CDDBlock(block)); }
    // Null until putBlock; the pointer stays the command's.
    CDDBlock* getBlock() const { return m_block.get(); }
    void putOperation(enumDDCommandOperationType operation) { m_operation = operation; }
    std::optional<enumDDCommandOperationType> getOperation() const { return m_operation; }
    // The command owns the set; copying the command copies every transaction in it.
    void setTransactionSet(CDDTransactionSet* set) { m_transactions.reset(set); }
    CDDTransactionSet* getTransactionSet() const { return m_transactions.get(); }

private:
    CDDOwned<CDDSlot> m_slot;
    CDDOwned<CDDIndex> m_index;
    // Holds a CDDBlock, not a CDDObject, so copying a command copies the block with CDDBlock's own
    // copy constructor.
    CDDOwned<CDDBlock> m_block;
    std::optional<enumDDCommandOperationType> m_operation;
    CDDOwned<CDDTransactionSet> m_transactions;
};

// Menus.
class ZVX_OM_API CDDMenuItem {
public:
    // Copies the definition of the item the menu entry shows.
    explicit CDDMenuItem(const CDDDefinition& item) : m_item(item) {}
    CDDMenuItem(const CDDMenuItem&) = default;
    CDDMenuItem& operator=(const CDDMenuItem&) = default;
    CDDMenuItem(CDDMenuItem&&) noexcept = default;
    CDDMenuItem& operator=(CDDMenuItem&&) noexcept = default;
    virtual ~CDDMenuItem();
    const CDDDefinition& getItem() const { return m_item; }
    void putQualification(enumDDMenuItemQualificationType qualifier, bool on);
    bool getQualification(enumDDMenuItemQualificationType qualifier) const;

private:
    CDDDefinition m_item;
    // Starts at 0, so a new menu item has no qualifier set.
    uint32_t m_qualifiers = 0;
};

class ZVX_OM_API CDDMenuItemList : public CDDCopyList<CDDMenuItem> {
public:
    virtual ~CDDMenuItemList();
};

class ZVX_OM_API CDDMenu : public CDDObject {
public:
    explicit CDDMenu(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDObject* clone() const override { return new CDDMenu(*this); }
    ~CDDMenu() override;
    // Takes ownership of the item list; getMenuItems returns null until one is set.
    void setMenuItems(CDDMenuItemList* items) { m_items.reset(items); }
    CDDMenuItemList* getMenuItems() const { return m_items.get(); }
    void putAccess(enumDDAccessType access) { m_access = access; }
    std::optional<enumDDAccessType> getAccess() const { return m_access; }
    void setPreReadActions(CDDDefinitionList* list) { m_preRead.reset(list); }
    void setPostReadActions(CDDDefinitionList* list) { m_postRead.reset(list); }
    void setPreWriteActions(CDDDefinitionList* list) { m_preWrite.reset(list); }
    void setPostWriteActions(CDDDefinitionList* list) { m_postWrite.reset(list); }
    CDDDefinitionList* getPreReadActions() const { return m_preRead.get(); }
    CDDDefinitionList* getPostReadActions() const { return m_postRead.get(); }
    CDDDefinitionList* getPreWriteActions() const { return m_preWrite.get(); }
    CDDDefinitionList* getPostWriteActions() const { return m_postWrite.get(); }

private:
    CDDOwned<CDDMenuItemList> m_items;
    std::optional<enumDDAccessType> m_access;
    CDDOwned<CDDDefinitionList> m_preRead, m_postRead, m_preWrite, m_postWrite;
};

class ZVX_OM_API CDDMethod : public CDDObject {
public:
    explicit CDDMethod(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDObject* clone() const override { return new CDDMethod(*this); }
    ~CDDMethod() override;
    CDDMethodClass* getClass() { return &m_class; }
    const CDDMethodClass& methodClass() const { return m_class; }
    // Validity and access are optional and absent until put, so a validity of false is told apart
    // from none.
    void putValidity(bool valid) { m_validity = valid; }
    std::optional<bool> getValidity() const { return m_validity; }
    void putAccess(enumDDAccessType access) { m_access = access; }
    std::optional<enumDDAccessType> getAccess() const { return m_access; }

private:
    CDDMethodClass m_class;
    std::optional<bool> m_validity;
    std::optional<enumDDAccessType> m_access;
};

class ZVX_OM_API CDDRefresh : public CDDObject {
public:
    explicit CDDRefresh(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDObject* clone() const override { return new CDDRefresh(*this); }
    ~CDDRefresh() override;
    // The reread and changed sets are owned separately; each getter returns null until its setter
    // is called.
    void setReread(CDDVariableDefinitionSet* set) { m_reread.reset(set); }
    CDDVariableDefinitionSet* getReread() const { return m_reread.get(); }
    void setChanged(CDDVariableDefinitionSet* set) { m_changed.reset(set); }
    CDDVariableDefinitionSet* getChanged() const { return m_changed.get(); }

private:
    CDDOwned<CDDVariableDefinitionSet> m_reread, m_changed;
};

class ZVX_OM_API CDDUnit : public CDDObject {
public:
    explicit CDDUnit(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDObject* clone() const override { return new CDDUnit(*this); }
    ~CDDUnit() override;
    // The unit variable; the relation keeps its own copy.
    void putUnit(const CDDDefinition& unit) { m_unit = unit; }
    const std::optional<CDDDefinition>& getUnit() const { return m_unit; }
    // The variables that follow the unit.
    void setReread(CDDVariableDefinitionSet* set) { m_dependents.reset(set); }
    CDDVariableDefinitionSet* getReread() const { return m_dependents.get(); }

private:
    // Absent until putUnit; a later call replaces the unit.
    std::optional<CDDDefinition> m_unit;
    CDDOwned<CDDVariableDefinitionSet> m_dependents;
};

// A member of a collection: a key and the item it names.
class ZVX_OM_API CDDMember {
public:
    // The key is taken by value and moved in; it cannot change afterwards.
    explicit CDDMember(CStrPP key) : m_key(std::move(key)) {}
    CDDMember(const CDDMember&) = default;
    CDDMember& operator=(const CDDMember&) = default;
    CDDMember(CDDMember&&) noexcept = default;
    CDDMember& operator=(CDDMember&&) noexcept = default;
    virtual ~CDDMember();
    const CStrPP& getKey() const { return m_key; }
    void putDefinition(const CDDDefinition& definition) { m_definition = definition; }
    const std::optional<CDDDefinition>& getDefinition() const { return m_definition; }
    void putDescription(const CStrPP& text) { m_description = text; }
    const CStrPP& getDescription() const { return m_description; }
    void putHelp(const CStrPP& text) { m_help = text; }
    const CStrPP& getHelp() const { return m_help; }

private:
    CStrPP m_key;
    // Optional, so a member can exist with only a key.
    std::optional<CDDDefinition> m_definition;
    CStrPP m_description;
    CStrPP m_help;
};

// Members in insertion order; keys are not checked for repeats, so one key can appear twice.
class ZVX_OM_API CDDMemberSet : public CDDCopyList<CDDMember> {
public:
    virtual ~CDDMemberSet();
};

class ZVX_OM_API CDDCollection : public CDDObject {
public:
    explicit CDDCollection(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDObject* clone() const override { return new CDDCollection(*this); }
    ~CDDCollection() override;
    // Takes ownership of the member set and frees the one held before.
    void setMemberSet(CDDMemberSet* members) { m_members.reset(members); }
    CDDMemberSet* getMemberSet() const { return m_members.get(); }

private:
    CDDOwned<CDDMemberSet> m_members;
};

// An element of an item array: its index and the item it names.
class ZVX_OM_API CDDElement {
public:
    CDDElement() = default;
    CDDElement(const CDDElement&) = default;
    CDDElement& operator=(const CDDElement&) = default;
    CDDElement(CDDElement&&) noexcept = default;
    CDDElement& operator=(CDDElement&&) noexcept = default;
    virtual ~CDDElement();
    void putValue(int32_t index) { m_value = index; }
    int32_t getValue() const { return m_value; }
    void putDefinition(const CDDDefinition& definition) { m_definition = definition; }
    const std::optional<CDDDefinition>& getDefinition() const { return m_definition; }
    void putDescription(const CStrPP& text) { m_description = text; }
    const CStrPP& getDescription() const { return m_description; }
    void putHelp(const CStrPP& text) { m_help = text; }
    const CStrPP& getHelp() const { return m_help; }

private:
    // Defaults to 0 until putValue; CDDElementSet keys elements separately, by the index passed to
    // Add.
    int32_t m_value = 0;
    std::optional<CDDDefinition> m_definition;
    CStrPP m_description;
    CStrPP m_help;
};

// Elements by index; adding under an index already present replaces it.
class ZVX_OM_API CDDElementSet {
public:
    virtual ~CDDElementSet();
    // insert_or_assign copies the element under index, replacing any element already there;
    // nothing ties index to the element's own getValue(). Example: Add(5, a), Add(2, b), Add(5, c)
    // leaves 2 entries, iterated as 2: b then 5: c.
    void Add(const int32_t& index, const CDDElement& element) { m_items.insert_or_assign(index, element); }
    // Counts distinct indices, not Add calls.
    int32_t GetCount() const { return static_cast<int32_t>(m_items.size()); }
    // Iterates in ascending index order; there is no positional GetAt, so look elements up by
    // index in items().
    const std::map<int32_t, CDDElement>& items() const { return m_items; }

private:
    std::map<int32_t, CDDElement> m_items;
};

class ZVX_OM_API CDDItemArray : public CDDObject {
public:
    explicit CDDItemArray(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDObject* clone() const override { return new CDDItemArray(*this); }
    ~CDDItemArray() override;
    // Takes ownership of the element set; null until set.
    void setElementSet(CDDElementSet* elements) { m_elements.reset(elements); }
    CDDElementSet* getElementSet() const { return m_elements.get(); }

private:
    CDDOwned<CDDElementSet> m_elements;
};

// Kinds this description never uses; they exist so that every builder has a
// class to create.
#define ZVX_OM_PLAIN_ITEM(Name)                                                        \
    class ZVX_OM_API Name : public CDDObject {                                         \
    public:                                                                            \
        explicit Name(const CDDDefinition& definition) : CDDObject(definition) {}      \
        CDDObject* clone() const override { return new Name(*this); }                  \
        ~Name() override;                                                              \
    };
// Each expansion declares its own out-of-line destructor, so these classes follow the key-function
// rule above; they add nothing to CDDObject but a clone of their own type.
ZVX_OM_PLAIN_ITEM(CDDEditDisplay)
ZVX_OM_PLAIN_ITEM(CDDWriteAsOne)
ZVX_OM_PLAIN_ITEM(CDDArray)
ZVX_OM_PLAIN_ITEM(CDDConnection)
ZVX_OM_PLAIN_ITEM(CDDRecord)
ZVX_OM_PLAIN_ITEM(CDDVariableList)
ZVX_OM_PLAIN_ITEM(CDDResponseCodes)
#undef ZVX_OM_PLAIN_ITEM
