// The account hub's outputs: the workbook, the monthly chart, the summary and the
// administrator's delete of a ledger row.
#include "accounts/AylikGrafikCizim.h"
#include "accounts/CariGrafikService.h"
#include "accounts/OzelCariCiktiService.h"
#include "accounts/OzelCariEkrani.h"
#include "accounts/OzelCariKapilar.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/Onizleme.h"
#include "shell/RaporDialog.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace talvo {

QString TFOzelCariEkrani::excelDosyasi()
{
    // The name is appended without a separator, so VeriYolu has to end with one. It is fixed, so
    // each export goes to the same path.
    return Dm->VeriYolu + QStringLiteral("OzelCariEkrani.xlsx");
}

void TFOzelCariEkrani::ExceleGonder1Click()
{
    const QString yol = OzelCariCiktiService::excelYaz(*AnaSorgu(), CbDokumPB->currentText(), excelDosyasi());
    TFOnizleme::dosyaAcici()(yol);
}

void TFOzelCariEkrani::SatAlRaporlarAylk1Click()
{
    const QString no = EdtCariNo->text().trimmed();
    // The title is empty after a lookup that did not accept the account, so the chart is not drawn
    // for a number that was refused.
    if (EdtCariUnvan->text().trimmed().isEmpty() || no.isEmpty())
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 182200) && !Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 182300))
        return;
    // customers from their despatches, every other account from its goods receipts
    const QString kebir = no.startsWith(u'M') ? QStringLiteral("120") : QStringLiteral("320");
    // The currency goes over as its position in CbDokumPB, not as its text, so the order of that
    // list's items matters here.
    const AylikGrafik g = CariGrafikService(*Dm).aylik(kebir, no, CbDokumPB->currentIndex(), TDm::GetSqlDate());
    TFCizgi f(this);
    aylikGrafikCiz(f, g);
    if (modalGoster)
        modalGoster(f);
    else
        f.exec();
}

void TFOzelCariEkrani::btnBtnOzetClick()
{
    if (AnaSorgu()->rowCount() == 0)
        return;
    static const OzelCariKapi ozet{"TFCariOzet", 0, nullptr, false, 0, nullptr, nullptr, nullptr, nullptr, "Cari Özet"};
    kapiAc(ozet, QString(),
           {{QStringLiteral("pCariNo"), EdtCariNo->text().trimmed()}, {QStringLiteral("pPB"), CbDokumPB->currentText()}});
}

void TFOzelCariEkrani::Sil1Click()
{
    // FormShow hides the menu entry by the administrator check alone; the right 184110 is tested
    // only at this point.
    if (!Dm->IsAdmin(Dm->glbKullaniciAdi) || !Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 184110))
        return;
    const int row = dbgDBTV->currentRow();
    if (row < 0 || row >= AnaSorgu()->rowCount())
        return;
    const qint64 no = AnaSorgu()->value(row, QStringLiteral("HareketNo")).toLongLong();
    // hareketSil would throw for number 0. Testing it here tells the user before the confirmation
    // question is asked.
    if (no == 0) {
        Dialogs::showMessage(QStringLiteral("Devir satırı bir hareket değildir; silinemez."));
        return;
    }
    if (Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı")) != DlgButton::Yes)
        return;
    if (!OzelCariCiktiService(*Dm).hareketSil(EdtCariNo->text().trimmed(), no))
        Dialogs::showMessage(
            QStringLiteral("Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz!"));
    // The statement is reloaded after a failed delete as well, so the grid shows what the ledger
    // really holds and the balances are worked out anew.
    BtnRefreshClick();
}

} // namespace talvo
