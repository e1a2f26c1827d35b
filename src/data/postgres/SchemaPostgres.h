#pragma once

#include <QStringList>

class CStroj;

// The program's schema on a PostgreSQL server. The six tables have the record sets' columns
// in order (Long integer, Bool boolean, Single real, Text text under the Czech collation
// cs_ci) and last the hidden identity column RADEK, the row key; the look-up indexes of the
// file database, unique indexes where a value is reserved for ever (book code and accession
// number, client code, category name), and trigram indexes for the containment searches.

// Makes the schema and the one IDS row (counters 1, PRIRUSTEK_MAX 0) in one transaction, and
// checks it before the commit. Refuses (throws CDatabazovaChyba) a database that already holds
// one of the six tables, or that does not store UTF-8.
void VytvorSchemaPostgres(CStroj& stroj);

// Throws CDatabazovaChyba unless the database holds every table and column of this program
// (more are allowed): what the program refuses a database for when it connects.
void OverTabulkyPostgres(CStroj& stroj);

// Where the database differs from what VytvorSchemaPostgres makes, one finding per line naming
// the table, column or index: the encoding, the collation, pg_trgm, the tables' columns with
// their types and order, and their indexes (missing, different or extra). Empty when exact.
QStringList ZkontrolujSchemaPostgres(CStroj& stroj);
