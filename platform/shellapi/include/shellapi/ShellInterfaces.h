#pragma once
// The interfaces the shell hands to the device-type module. The order of the
// virtual operations is part of the interface. Who owns what is said at each
// operation; the shell's own objects (host, catalogue, sink) stay the shell's.
#include <cstdint>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

class CCalculationHost;

// The shell's receiver of error texts.
class CMessageSink {
public:
    virtual ~CMessageSink() = default;
    // The text is the module's: the sink copies what it keeps.
    virtual bool putMessage(const CStrPP& text) = 0;
};

// The shell's item catalogue.
class CItemCatalog {
public:
    virtual ~CItemCatalog() = default;
    // Item objects, references and sets the module hands over are the shell's
    // to copy: the module deletes them right after the call.
    virtual bool putObject(const CDDObject& object) = 0;
    virtual bool putTransactionRequestSet(const CDDTransactionRef& transaction, const CDDDefinitionSet& set) = 0;
    virtual bool putTransactionReplySet(const CDDTransactionRef& transaction, const CDDDefinitionSet& set) = 0;
    virtual bool putVariableSet(const CDDDefinition& variable, const CDDDefinitionSet& set) = 0;
    // A value or object the shell hands in (new, or null for none) belongs to
    // the module, which deletes it before the request returns.
    virtual CDDObject* getItemObject(int32_t context, const CDDDefinition& item) = 0;
    virtual CDDCommonVariant* getItemValue(int32_t context, const CDDDefinition& item) = 0;
};

// One method run. Items, commands and methods are named by their names. The
// runtime belongs to the module (see createMethodRuntime).
class CMethodRuntime {
public:
    virtual ~CMethodRuntime() = default;
    virtual void beginMethod(int32_t context, CCalculationHost* host, const CDDDefinition& method,
                             int32_t startArgument) = 0;
    virtual int32_t endMethod() = 0;
    virtual void abortMethod(int32_t code) = 0;
    virtual bool lastCommandFailed() = 0;
    virtual void reportCommandFailure(int32_t code) = 0;
    virtual bool addAbortMethod(const CStrPP& method) = 0;
    virtual float getFloatValue(const CStrPP& item) = 0;
    virtual bool assignInt(const CStrPP& item, int32_t value) = 0;
    virtual int32_t getIntValue(const CStrPP& item) = 0;
    virtual bool assignLong(const CStrPP& item, int32_t value) = 0;
    virtual int32_t getLongValue(const CStrPP& item) = 0;
    virtual void requestAbort() = 0;
    virtual bool removeAbortMethod(const CStrPP& method) = 0;
    virtual void commitValues() = 0;
    virtual bool assignVariable(const CStrPP& destination, const CStrPP& source) = 0;
    virtual void sendReadCommand(const CStrPP& command) = 0;
    virtual void sendWriteCommand(const CStrPP& command) = 0;
};

// The shell's side of the calculation object, given to init.
class CCalculationHost {
public:
    virtual ~CCalculationHost() = default;
    // The runtime (new, or null) belongs to the module, which deletes it on
    // every path, also when an exception passes through the method (then
    // without endMethod): the shell never deletes it.
    virtual CMethodRuntime* createMethodRuntime(int32_t context) = 0;
    virtual CItemCatalog* getCatalog() = 0;
    virtual CMessageSink* getMessageSink() = 0;
};
