#pragma once
// The terminal's document base: the bar "Ekle", "Değiştir", "Kaydet", "Yazdır" and the four
// moves (no delete, cancel, exit or function keys), the four modes and the user's rights on
// the form number in Tag. Modes, rights and the clearing walk are the shared parts of both
// programs' document bases (shell/BelgeDurumu.h) with the terminal's differences: no user
// name is special, only Tag 1 buttons follow the mode. On show: "Bos", the user's theme and
// today's USD and EUR selling rates.
#include "core/IleriBildirimler.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/BaseForm.h"

#include <functional>
#include <initializer_list>

namespace talvo {
}

namespace kaspo {

// A header edit of a document form named `ad`, with its Tag; its lookup button ("...").
QLineEdit* belgeAlani(QWidget* ust, const char* ad, int tag = 0);
// Several such edits with Tag 0, made in the table's order, each into its pointer.
struct BelgeAlani {
    QLineEdit** alan;
    const char* ad;
};
void belgeAlanlari(QWidget* ust, std::initializer_list<BelgeAlani> alanlar);
QAction* belgeAraDugmesi(QLineEdit* e, const char* ad);

class TFBaseHareket : public TFBaseForm {
    Q_OBJECT
public:
    enum Durum { Bos = 0, Ekle = 1, Gozat = 2, Degistir = 3 };

    explicit TFBaseHareket(QWidget* parent = nullptr);

    int glbDurum = Bos;

    // "Bos", "Ekle", "Gozat" or "Degistir" (exact); any other word changes nothing.
    void DurumDegistir(const QString& FormDurum);
    // The stored right ("1" only); a failing query throws.
    bool EkleYetki(const QString& Kullanici, int Tag);
    bool SilYetki(const QString& Kullanici, int Tag);
    bool DegistirYetki(const QString& Kullanici, int Tag);
    // Clears, locks or unlocks the editors of myForm by glbDurum; callers switch the mode first.
    void Temizle(QWidget* myForm);

    QGroupBox* cxGroupBox1 = nullptr;   // the bar (the plain base's panel of that name holds it all)
    QToolButton *BtnEkle = nullptr, *BtnDegistir = nullptr, *BtnKaydet = nullptr, *BtnYazdir = nullptr;
    QToolButton *BtnFirst = nullptr, *BtnPrior = nullptr, *BtnNext = nullptr, *BtnLast = nullptr;
    QVBoxLayout* barSatiri = nullptr;      // descendants add bar buttons (Tag 1) to its first row
    QGroupBox* cxGroupBox2 = nullptr;      // header area
    QWidget* dbgAlani = nullptr;           // the lines area; descendants put their grid here

protected:
    void FormShow() override;
    // The lookup dialog whose search column is remembered under "<form>.<control>"; the
    // picked row's first field in Dm->gvListeleReturn1.
    bool ara(const QString& kontrol, const QString& sql, const QString& sonuc, const QString& genislik,
             const QString& filtre);
    // A header edit's lookup while adding or changing: the pick into the edit (filtered by
    // what it holds), the focus back into it; false when nothing was picked.
    bool alanAra(QLineEdit* e, const QString& sql, const QString& sonuc, const QString& genislik);
    // "CariNo Bulunamadı!": the account and its title emptied, the focus on the account.
    static void cariBulunamadi(QLineEdit* no, QLineEdit* unvan);
    // A header code edit: leaving it runs `cik`, its lookup button ("<edit>Button") runs `ara`.
    void koduBagla(QLineEdit* e, const std::function<void()>& cik, const std::function<void()>& ara);
    // The code typed into `e` while adding or changing, trimmed; empty otherwise (nothing to
    // check then).
    QString girilenKod(const QLineEdit* e) const;
    // "Girilen Kod Geçerli Değil!" with the focus back in `e`; false, the check's answer.
    static bool kodGecersiz(QLineEdit* e);
    // The customer representatives by name.
    void temsilciAra(QLineEdit* e);
    // The line being entered or changed in the grid (-1: none); `bos`: a new line without a
    // stock code yet.
    static int bekleyenSatir(const talvo::GridView& g, const talvo::MemTable& mt, bool* bos = nullptr);
    // A picker's line: the pending one while it is still empty, else a new one; false while no
    // document is entered or changed.
    bool satiraBasla(talvo::GridView& g, const talvo::MemTable& mt);

private:
    void setBar();
};

// A document form whose line grid is also the stock pickers' receiver: a picked line starts
// and its fields are written in dbgTVSatis; what a posted line must be stays the form's.
class TFSatirliHareket : public TFBaseHareket, public talvo::SatirSayanAlici {
    Q_OBJECT
public:
    using TFBaseHareket::TFBaseHareket;

    talvo::GridView* dbgTVSatis = nullptr;
    talvo::MemTable* mtSatis = nullptr;

    talvo::MemTable* satirTablosu() override { return mtSatis; }
    bool satirBaslat() override;
    void alanYaz(const QString& alan, const QVariant& deger) override;
};

} // namespace kaspo
