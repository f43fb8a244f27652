// TFrmSatisIadesi: the slip (by the application server or from the local template in the
// preview) and the mail step after it.
#include "sales/SatisIadesi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "sales/SatisIadeFoy.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace talvo {

IadeFoyGirdisi TFrmSatisIadesi::foyGirdisi()
{
    IadeFoyGirdisi g;
    g.hareketNo = hareketNo();
    g.cariNo = cariNo();
    g.cariUnvan = EdtcariUnvan->text();
    g.paraBirimi = paraBirimi();
    g.aciklama = EdtAciklama->text();
    g.tarihMetni = DTarih->text();
    g.tarih = fmt::strToDate(DTarih->text().trimmed());
    g.toplamTutar = mtSatis->sum(QStringLiteral("Tutar"));
    g.toplamKdv = mtSatis->sum(QStringLiteral("KdvTutar"));
    g.toplamTop = mtSatis->sum(QStringLiteral("TopTutar"));
    g.kur = kurlar();
    FaturaKayitliMi();
    g.faturali = Link_FaturaSistemNo > 0;
    g.eskiYeniBakiye = Dm->EskiYeniBakiye;
    g.stokKodaGore = userPrefs().SVFoyKalem != 0;
    return g;
}

bool TFrmSatisIadesi::foyHazirla(report::Report& r, const IadeFoyGirdisi& g)
{
    SatisIadeFoyService sv(*Dm);
    // a missing template or object, a balance that could not be read: nothing goes out
    return mesajliYap([&] {
        sv.hazirla(r, g, sv.degerler(g));
        r.prepare();
    });
}

void TFrmSatisIadesi::BtnYazdirClick()
{
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    const IadeFoyGirdisi g = foyGirdisi();
    TFOnizleme o(this);
    bool hazir = false, yazildi = false;
    try {
        yazildi = SatisIadeFoyService(*Dm).sunucudaYazdir(g);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        // the server's own failure: said, and no local print in its place
        Dialogs::showError(QStringLiteral("Föy sunucuda yazdırılamadı."), e);
        yazildi = true;
    }
    if (!yazildi) {
        // a slip that could not be made is neither shown nor mailed; its reason was said
        hazir = foyHazirla(o.frxReport1, g);
        if (!hazir)
            return;
        o.Tip = QStringLiteral("SatisIade");
        o.CariUnvan = g.cariUnvan;
        o.HareketNo = int(g.hareketNo);
        TFOnizleme::gosterici()(o);
    }
    mailAdimi(g, hazir ? &o.frxReport1 : nullptr);
}

void TFrmSatisIadesi::mailAdimi(const IadeFoyGirdisi& g, report::Report* hazir)
{
    if (!ChbMail->isChecked())
        return;
    if (Dialogs::messageDlg(QStringLiteral("Mail Gönderim İşlemine Başlamak İstiyor Musunuz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı")) != DlgButton::Yes)
        return;
    QString adres = Dm->CariMail(g.cariNo, QStringLiteral("Mail"));
    // cancelling the box keeps the account's address
    if (const std::optional<QString> yazilan = Dialogs::inputQuery(QStringLiteral("Mail"), QStringLiteral("Mail Giriniz"), adres))
        adres = *yazilan;
    // after a server print the local slip is filled unseen for the attachment
    report::Report yerel;
    if (!hazir) {
        if (!foyHazirla(yerel, g))
            return;
        hazir = &yerel;
    }
    const bool excel = cbMail->currentIndex() == 1;
    const QString uzanti = excel ? QStringLiteral("xlsx") : QStringLiteral("pdf");
    const QString dosya = QDir(Dm->VeriYolu).filePath(QStringLiteral("SatisIadeFoy.") + uzanti);
    if (excel)
        hazir->exportXlsx(dosya);
    else
        hazir->exportPdf(dosya);
    Dm->MailGonder(QStringLiteral("SatisIadeFoy"), adres, uzanti, int(g.hareketNo));
}

} // namespace talvo
