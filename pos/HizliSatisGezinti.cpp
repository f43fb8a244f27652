// The till's stored sales: the find list, stepping through the sales, the delete and the print.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "pos/HizliSatis.h"
#include "pos/HizliSatisYazdir.h"
#include "shell/FormAraclari.h"

namespace talvo {

// Works only while a new receipt is being entered. Cancelling the list leaves the screen on the
// fresh receipt, as the reset has already happened.
void TFHizliSatis::BtnListe1Click()
{
    if (glbDurum != Ekle)
        return;
    // a fresh receipt first: exchange picks of the unsaved one do not stay
    BtnEkleClick();
    Dm->ArabulDev2(m_belge.bulSql(), QStringLiteral("HareketNo"), QStringLiteral("50,10,50,50,50"), QString(),
                   objectName() + QStringLiteral(".BtnListe1"));
    if (!Dm->AraOk)
        return;
    bool ok = false;
    // A returned value that is not a number loads nothing.
    const qint64 no = Dm->gvListeleReturn1.trimmed().toLongLong(&ok);
    if (ok)
        KayitOku(no);
}

// An empty list puts the screen in the empty state. A receipt without a number enters the search
// as 0.
void TFHizliSatis::gez(const QString& yon)
{
    const QList<qint64> liste = m_belge.numaralar();
    if (liste.isEmpty()) {
        durumaGec(QStringLiteral("Bos"));
        return;
    }
    const qint64 no = HizliSatisBelgeService::git(liste, satis.HareketNo.toLongLong(), yon);
    // No target in that direction leaves the current receipt on screen untouched.
    if (no <= 0)
        return;
    BtnEkleClick();
    KayitOku(no);
}

// Applies to returns only; a KayitForm of 0 means no writing screen is recorded, and such a return
// stays editable here.
bool TFHizliSatis::baskaEkraninBelgesi()
{
    if (!m_tur.iade || satis.KayitForm == 0 || satis.KayitForm == m_tur.formNo)
        return false;
    Dialogs::showMessage(QStringLiteral("Bu iade başka bir ekranda yazıldı; burada değiştirilemez ve silinemez."));
    return true;
}

// Right, screen state and origin are checked before the question, so the user confirms only a
// deletion that can go ahead.
void TFHizliSatis::BtnSilClick()
{
    if (!silmeYetkisi())
        return;
    if (glbDurum != Gozat || baskaEkraninBelgesi())
        return;
    if (Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı"))
        != DlgButton::Yes)
        return;
    // If the deletion does not succeed, the receipt stays on screen in its viewing state.
    if (!kayitYap([&] { m_belge.sil(satis); }))
        return;
    durumaGec(QStringLiteral("Bos"));
}

void TFHizliSatis::BtnYazdirClick()
{
    if (glbDurum != Gozat)
        return;
    HizliSatisYazdirService(*Dm, m_tur).yazdir(satis, this);
}

void TFHizliSatis::btn1Click()
{
    if (m_tur.iade)
        return;   // the template is designed from the sale screen
    HizliSatisYazdirService(*Dm).sablonDuzenle(this);
}

} // namespace talvo
