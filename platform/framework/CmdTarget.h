#pragma once
// CCmdTarget: an object that takes commands through its message map. A message map is a static table per
// class, entries in the order written, chained to the base class's map.

#include "Object.h"

class CCmdTarget;
class CCmdUI;

using AFX_PMSG = void (CCmdTarget::*)();

// How a map entry's handler is called.
enum AfxSig : UINT {
    AfxSig_end = 0,
    AfxSig_vv,     // void Handler()                       commands
    AfxSig_cmdui,  // void Handler(CCmdUI*)                command enabling
    AfxSig_vr,     // void Handler(UINT)                   command ranges
    AfxSig_bw,     // BOOL Handler(UINT)                   commands that may pass the command on (FALSE)
    AfxSig_vwii,   // void Handler(UINT, int, int)         WM_SIZE
    AfxSig_is,     // int Handler(LPCREATESTRUCT)          WM_CREATE
    AfxSig_vv_msg, // void Handler()                       other window messages
};

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage; // WM_COMMAND for commands, else the window message
    UINT nCode;    // notification code: CN_COMMAND, or CN_UPDATE_COMMAND_UI
    UINT nID;      // first command id
    UINT nLastID;  // last command id, for ranges
    UINT nSig;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// Filled in place of calling the handler, when a caller only asks whether one exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget = nullptr;
    AFX_PMSG pmf = nullptr;
};

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    // Looks the command up in this object's map and its bases' maps. With pHandlerInfo, only reports
    // whether a handler exists (and which); otherwise calls it. CN_UPDATE_COMMAND_UI takes the CCmdUI as
    // pExtra. TRUE when an entry was found.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP_ENTRY* entries, UINT message, UINT code,
                                                    UINT id);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    static BOOL DispatchCmdMsg(CCmdTarget* target, UINT nID, int nCode, AFX_PMSG pfn, void* pExtra, UINT nSig);
};

#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
                                                                                                             \
public:                                                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                          \
    {                                                                                                        \
        using ThisClass [[maybe_unused]] = theClass;                                                         \
        using TheBaseClass = baseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                    \
    {0, 0, 0, 0, AfxSig_end, nullptr}                                                                        \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};            \
    return &messageMap;                                                                                      \
    }

#define ON_COMMAND(id, memberFxn)                                                                            \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_vv,                        \
     static_cast<AFX_PMSG>(&ThisClass::memberFxn)},

#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_vr,                    \
     reinterpret_cast<AFX_PMSG>(static_cast<void (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn))},

// The handler answers FALSE to let the command go on along its route.
#define ON_COMMAND_EX(id, memberFxn)                                                                         \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_bw,                        \
     reinterpret_cast<AFX_PMSG>(static_cast<BOOL (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn))},

#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                  \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(id),      \
     AfxSig_cmdui, reinterpret_cast<AFX_PMSG>(static_cast<void (CCmdTarget::*)(CCmdUI*)>(&ThisClass::memberFxn))},

#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                    \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(idLast),  \
     AfxSig_cmdui, reinterpret_cast<AFX_PMSG>(static_cast<void (CCmdTarget::*)(CCmdUI*)>(&ThisClass::memberFxn))},
