#pragma once

class QAction;

// The frame's action of a command id (one QAction per command); nullptr when there is no
// frame or no such command. A page button that issues a frame command triggers it.
QAction* AkcePrikazu(int nId);
