#pragma once
// The warehouse transfer "Nakil": goods leave the source warehouse (the document's own,
// `geldigidepokod`, within the user's warehouses) for a target (`gittigidepokod`, any active
// warehouse). Lines carry the model's cost at the save; `onay` follows NAKILONAY.
#include "core/IleriBildirimler.h"
#include "stock/movements/StokBelgesiForm.h"

#include <QHash>

namespace talvo {

class NakilKancasi : public StokBelgeKancasi {
public:
    explicit NakilKancasi(const StokBelgeTuru& tur) : m_tur(tur) {}
    void kontrol(TDm& dm, const StokBelgesi& b) override;
    void satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s) override;
    void takip(TDm& dm, const StokBelgesi& b, bool silme) override;
    QStringList ekBaslikKolonlari() const override;
    QString silmeKaydiTablosu() const override { return QString::fromLatin1(m_tur.basTablo).toUpper(); }
    QString depoBosMesaji() const override { return QStringLiteral("GeldiğiDepoKod Seçiniz!"); }
    QString depoAlani() const override { return QStringLiteral("EdtgeldigiDepo"); }

    // NAKILONAY: transfers wait for a user of the target to approve them.
    static bool onayAcik(TDm& dm);
    static inline const QString kOnayliMesaj = QStringLiteral("Onaylanan İşlemlerde Değiştirme Yapılamaz!");

protected:
    bool m_maliyetli = true;   // the lines carry the model's cost (the priced transfer keeps its prices)

private:
    // The demand per key of the deciding negative-stock setting: the lines' sum, less what
    // the stored transfer already takes out of the same source.
    void stokEksiKontrol(TDm& dm, const StokBelgesi& b);

    const StokBelgeTuru& m_tur;
    QHash<QString, double> m_maliyet;   // model cost, read before the transaction
    int m_onay = 1;
};

const StokBelgeTuru& nakilTuru();

class TFrmNakil : public TFrmStokBelgesi {
    Q_OBJECT
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
    Q_PROPERTY(bool YonetimGoster MEMBER YonetimGoster)
public:
    explicit TFrmNakil(QWidget* parent = nullptr);

    QLineEdit* EdtgeldigiDepo = nullptr;   // the source: the base's warehouse field
    QLineEdit* EdtGittigiDepo = nullptr;   // the target, control "EdtDepoNo"
    QCheckBox* chbMail = nullptr;          // "Mail Gönder" (the plain transfer only)
    QComboBox* cbMail = nullptr;           // "Pdf" or "Excel"
    int NakilOnay = 0;                     // `onay` of the loaded transfer
    // Set by an opener: the transfer to show, and whether in the management view (a
    // deleted transfer shown too, change and delete off).
    QString DefaultHareketNo;
    bool YonetimGoster = false;
    void KayitOkuYonetim(qint64 no);

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    virtual bool EdtGittigiDepoExit();
    void EdtGittigiDepoPropertiesButtonClick();

protected:
    void FormShow() override;
    // A member of the transfer family under its own row (the priced transfer).
    TFrmNakil(const StokBelgeTuru& tur, QWidget* parent);
    StokBelgeKancasi* kanca() override { return &m_kanca; }
    bool kayitHazirla(StokBelgesi& b) override;
    void yuklendi(const StokBelgesi& b) override;
    void kaydedildi(const StokBelgesi& b) override;
    // Both pickers need both warehouses; the stock cards are the target's.
    bool secimOnKontrol() override;
    QString secimDeposu(bool depoMevcudu) const override;
    // "nakil", or "nakilstok" when the user prints slips by stock (NGCFoyKalem 1); the
    // designer always opens "nakil".
    QString sablonAdi() const override;
    QString tasarimSablonu() const override { return QString::fromLatin1(tur().sablon); }
    // After the slip's preview: with "Mail Gönder" ticked, the question, the address and the
    // slip as "NakilFoy.pdf" or "NakilFoy.xlsx" from the data folder.
    void yazdirmaHazirla(report::Report& r) override { m_foy = &r; }
    void yazdirmaBitti() override;

private:
    NakilKancasi m_kanca;
    report::Report* m_foy = nullptr;
};

} // namespace talvo
