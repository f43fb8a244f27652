#pragma once
// What the sales slip and the sales return slip templates read, for both programs: they
// print the same despatch tables with the same templates in Rapor/, so the datasets
// "satis" and "firma" and the walk-in account rule are made once here.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

// How a sales slip's lines are summed: per model, per model and colour, or per stock code.
enum class FoyKirilim { Model, Renk, Stok };

// Dataset "satis" of a sales slip: the despatch header with its lines summed by `k`.
void satisFoyVerisi(TDm& dm, qint64 hareketNo, FoyKirilim k, MemTable& out);
// Dataset "satis" of a return slip: its lines summed per model (or stock code), lot, order
// number, VAT rate and net price.
void satisIadeFoyVerisi(TDm& dm, qint64 hareketNo, bool stokKodaGore, MemTable& out);
// Dataset "firma": name, title, address, phone and fax of the company.
void foyFirmaVerisi(TDm& dm, MemTable& out);
// Variable "pbsimge" of the return slip: "$", "€", else "₺".
QString foyParaSimgesi(const QString& paraBirimi);
// A walk-in account, whose balances a slip never shows: the code or the name holds
// "KAPALI", "KAPI" or "PERAKENDE", or (with magazaDahil) the name holds "MAGAZA"; exact,
// case-sensitive.
bool foyKapaliHesap(const QString& cariNo, const QString& unvan, bool magazaDahil);

} // namespace talvo
