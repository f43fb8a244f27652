#pragma once
// The count surplus ("SAYIM FAZLASI", kind "G") and count shortage ("SAYIM EKSIGI", kind "C")
// slips: one class on the two member rows. Each screen reads, lists and writes only its own
// kind; a built slip shows the ledger quantity before the correction and the counted one.
#include "stock/movements/StokBelgesiForm.h"

#include <QHash>
#include <memory>

namespace talvo {

class SayimFarkiKancasi : public StokBelgeKancasi {
public:
    explicit SayimFarkiKancasi(QString gc) : m_gc(std::move(gc)) {}
    const QString& gc() const { return m_gc; }
    bool irsaliyeVar() const override { return false; }
    bool silindiVar() const override { return false; }
    QString basKosulu() const override { return QStringLiteral("gc='%1'").arg(m_gc); }
    QStringList ekBaslikKolonlari() const override { return {QStringLiteral("originsayimfisno")}; }
    // the model costs are read here, before the transaction (a cost may ask for a rate)
    void kontrol(TDm& dm, const StokBelgesi& b) override;
    void satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s) override;
    void takip(TDm& dm, const StokBelgesi& b, bool silme) override;

    static QString satirModeli(TDm& dm, const StokSatiri& s);

private:
    QString m_gc;
    QHash<QString, double> m_maliyet;
};

// The counted quantity of a stock on the origin count (summed over its lines).
double sayilanMiktar(TDm& dm, const QString& origin, const QString& stokKod);

class TFrmSayimFarki : public TFrmStokBelgesi {
    Q_OBJECT
public:
    // "G": the surplus screen, "C": the shortage screen.
    TFrmSayimFarki(const QString& gc, QWidget* parent = nullptr);
    static const StokBelgeTuru& turu(const QString& gc);

    // Shows slip `no` (of this screen's kind) in browse mode.
    bool ac(qint64 no);
    // The print's "frxDBDataset1": the lines in stock-code order with the computed columns.
    std::unique_ptr<MemTable> yazdirmaSatirlari() const;
    QString yerlesikSablon() const override;
    void yazdirmaHazirla(report::Report& r) override;
    QString origin() const;

protected:
    StokBelgeKancasi* kanca() override { return &m_kanca; }
    void yuklendi(const StokBelgesi& b) override;
    int urunEkleSecimi() const override;

private:
    SayimFarkiKancasi m_kanca;
};

} // namespace talvo
