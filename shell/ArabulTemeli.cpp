#include "shell/ArabulTemeli.h"

#include "platform/GridView.h"
#include "shell/ArabulDevIzgara.h"

namespace talvo {

void TFArabulTemeli::AramaHazirla(int sutun, const QString& filtre, bool etkin)
{
    izgara->aramaHazirla(sutun, filtre, etkin);
}

void TFArabulTemeli::cxButton2Click()
{
    m_tamam = false;
    reject();
}

void TFArabulTemeli::FormClose()
{
    TFBaseForm::FormClose();
    m_siraliKonum = izgara->siraliKolonKonumu();
    izgara->kapat();
}

void TFArabulTemeli::secileniAl(const QList<const QString*>& alanlar, const QList<QString*>& sonuclar)
{
    const int row = dbg->currentRow();
    if (row < 0)
        return;   // nothing to pick: an empty result or a group header
    // every value is read before any result changes
    QStringList degerler;
    for (const QString* a : alanlar)
        degerler << (a->isEmpty() ? QString() : izgara->degerMetni(row, *a));
    for (int i = 0; i < sonuclar.size(); ++i)
        *sonuclar[i] = degerler.value(i);
    m_tamam = true;
    accept();
}

} // namespace talvo
