#pragma once
// The Nebim stock sheet of the program folder (stok.xls, else stok.xlsx): rows 2..N become
// model and stock cards of the kind "PENYE" in the size "STD", or one goods receipt from
// production into "TOPTAN" at zero prices. Every save checks first and writes in one
// transaction.
#include "core/IleriBildirimler.h"

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace talvo {

class SheetReader;

class NebimAktarimService {
public:
    explicit NebimAktarimService(TDm& dm) : m_dm(dm) {}

    using Adim = std::function<bool(int konum, int toplam)>;

    // stok.xls of the program folder, else stok.xlsx; Error when neither is there.
    QString calismaKitabi() const;

    static void stokAlanlari(MemTable& mt);
    static void girisAlanlari(MemTable& mt);

    // The last account beginning "600" whose name holds the model code's characters 3 to 5
    // without their digits; empty when none.
    QString SatisHesapNo(const QString& pHesap);
    // The last special-code value that holds the brand text; empty when none.
    QString Marka(const QString& pMarka);

    // Appends rows 2..n of the sheet as cards (the table unchanged when the workbook cannot
    // be read or the run is cancelled).
    void stokOku(int n, MemTable& mt, const Adim& adim = {});
    // Replaces the table with rows 2..n and their quantities. A quantity that is not a number
    // ends the reading there: the rows before it are kept and its ConvertError thrown.
    void girisOku(int n, MemTable& mt, const Adim& adim = {});

    // The cards of every row: a model once per code (none when it is here), each stock card
    // under it. KartReddi for an empty table or a code or barcode already here or repeated,
    // before any write.
    void stokKaydet(const MemTable& mt, const Adim& adim = {});
    // One receipt of every row; its number is drawn inside the save. KartReddi, before any
    // write or number, for an empty table, a row without a stock card or a quantity below 0.
    qint64 girisKaydet(const MemTable& mt, const Adim& adim = {});

    static constexpr int kGirisFormu = 203820;

private:
    // The card columns both sheets give row `r` (the brand's name found once per brand).
    QVariantMap kartSatiri(const SheetReader& s, int r, QHash<QString, QString>& markalar);

    TDm& m_dm;
};

} // namespace talvo
