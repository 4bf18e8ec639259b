// After a grid viewer changed a work table: every open print form of the
// tables painted anew from the rows as stored, its sums included.
#pragma once

// Paints the open windows of tables 1 to 5 again (each only when
// it is open and its table computed for the loaded unit); a failed paint
// shows its message and leaves the window open.
void PrekresliOtevreneTabulky();
