#include "production/UretimHareketFormu.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/UretimBelgesi.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace talvo {

TFUretimHareketFormu::TFUretimHareketFormu(QWidget* parent) : TFBaseHareket(parent), m_mt(std::make_unique<MemTable>())
{
    mt = m_mt.get();
}

TFUretimHareketFormu::~TFUretimHareketFormu()
{
    if (dbgTV)
        dbgTV->setTable(nullptr);
}

bool TFUretimHareketFormu::satirKontrol(int row)
{
    const QString stok = mt->value(row, QStringLiteral("StokKod")).toString().trimmed();
    if (stok.isEmpty() || Dm->GetStokKodUnvanList(stok).isEmpty()) {
        Dialogs::showMessage(QStringLiteral("StokKod Girişi Zorunludur!"));
        return false;
    }
    SonSiraNo = qMax(SonSiraNo, mt->value(row, QStringLiteral("SiraNo")).toInt());
    return true;
}

void TFUretimHareketFormu::yeniSatir(int row)
{
    mt->setValue(row, QStringLiteral("SiraNo"), SonSiraNo + 1);
}

bool TFUretimHareketFormu::satirBaslat()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return false;
    if (dbgTV->isNewRow() && dbgTV->currentRow() >= 0)
        return true;
    const int row = dbgTV->insertRow();
    if (row >= 0 && mt->value(row, QStringLiteral("SiraNo")).isNull()) {
        const QScopedValueRollback sessiz(AutoEdit, true);
        yeniSatir(row);
    }
    return row >= 0;
}

void TFUretimHareketFormu::alanYaz(const QString& ad, const QVariant& deger)
{
    const int row = dbgTV->currentRow();
    const QStringList adlar = mt->fieldNames();
    const auto it = std::find_if(adlar.cbegin(), adlar.cend(),
                                 [&](const QString& a) { return a.compare(ad, Qt::CaseInsensitive) == 0; });
    if (row < 0 || it == adlar.cend())
        return;
    mt->setValue(row, *it, deger);
}

bool TFUretimHareketFormu::satirKaydet()
{
    return dbgTV->postRow();
}

void TFUretimHareketFormu::satirlariBosalt()
{
    // the grid forgets a line it was entering before its table is emptied under it
    const QScopedValueRollback sessiz(AutoEdit, true);
    dbgTV->postRow();
    mt->clear();
}

void TFUretimHareketFormu::bosMod()
{
    satirlariBosalt();
    DurumDegistir(QStringLiteral("Bos"));
    Temizle(this);
}

void TFUretimHareketFormu::goster(qint64 no)
{
    {
        const QScopedValueRollback sessiz(AutoEdit, true);
        BtnEkleClick();
    }
    KayitOku(no);
}

qint64 TFUretimHareketFormu::FaturaKayitliMi()
{
    Link_FaturaSistemNo = faturaNumarasi(Edthareketno->text().trimmed().toLongLong());
    return Link_FaturaSistemNo;
}

void TFUretimHareketFormu::Gezin(int yon)
{
    bool ok = false;
    const qint64 gosterilen = Edthareketno->text().trimmed().toLongLong(&ok);
    const QList<qint64> nolar = canliNumaralar();
    const std::optional<qint64> no = uretim::gezinti(nolar, yon, ok ? gosterilen : qint64(-1));
    if (!no) {
        if (nolar.isEmpty())
            bosMod();
        return;
    }
    goster(*no);
}

void TFUretimHareketFormu::EdthareketnoExit()
{
    if (glbDurum != Ekle || AutoEdit)
        return;
    const QString t = Edthareketno->text().trimmed();
    if (t.isEmpty())
        return;
    const std::optional<qint64> no = uretim::numara(t);
    if (!no) {
        Edthareketno->setText(sonrakiNumara());
        return;
    }
    goster(*no);
}

void TFUretimHareketFormu::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    const QString engel = uretim::degisiklikEngeli(*Dm, FaturaKayitliMi(), baskaEkranMesaji(QStringLiteral("değiştirilemez")),
                                                   belgeTarihi());
    if (!engel.isEmpty()) {
        Dialogs::showMessage(engel);
        return;
    }
    DurumDegistir(QStringLiteral("Degistir"));
    Temizle(this);
    Dm->ReConn_to_DB();
}

} // namespace talvo
