// The two dispatch tables of the main loop: one for control numbers, one for
// menu entry numbers. Controls, menu entries and keyboard shortcuts share one
// number space, so a shortcut bound to a control's number reaches the
// control's handler through the control table.
//
// Each module registers its handlers once at start-up, from its own
// Register...Handlers() function, called by the program before start-up
// (the shell's own is RegisterAppHandlers(), handlers.h).
// A handler takes nothing and returns nothing: it reads the current event
// (ui::CurrentEvent(), ui::EventDetail() ...) and the program's globals.
#pragma once

namespace app {

using Handler = void (*)();

// Makes `handler` the one handler of `number` in its table. A later
// registration of the same number replaces the earlier one; a null handler
// removes the entry.
void RegisterControlHandler(int number, Handler handler);
void RegisterMenuHandler(int number, Handler handler);

// The handler registered for `number`, nullptr when none.
Handler ControlHandler(int number);
Handler MenuHandler(int number);

// What the main loop does with a control or menu event: first the control
// table's handler of `number` runs, then the menu table's handler of the same
// number. A number in neither table does nothing.
void DispatchNumber(int number);

// True for a left click on a control: what a toolbar picture acts on. A
// shortcut or a menu entry that sends the same number is not a click.
bool IsLeftClick();

// Empties both tables (tests start from a known state).
void ClearHandlers();

}  // namespace app
