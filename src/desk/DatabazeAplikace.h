#pragma once

class CDatabaze;

// The running application's database. Throws CDatabazovaChyba when none is open, so that an
// operation reports it as any other database failure.
CDatabaze& DatabazeAplikace();
