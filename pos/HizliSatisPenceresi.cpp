/*
 * Runs placing, translating and the subclass's own setup in that fixed order on show, each time or
 * just once as the subclass chose.
 */
#include "pos/HizliSatisPenceresi.h"

#include "core/Dm.h"
#include "pos/HizliSatisArayuz.h"
#include "shell/BaseForm.h"

namespace talvo {

HizliSatisPenceresi::HizliSatisPenceresi(HizliSatisArayuz* hedef, Hazirlik hazirlik, QWidget* parent)
    : QDialog(parent), m_hedef(hedef), m_hazirlik(hazirlik)
{
}

void HizliSatisPenceresi::DilCevir()
{
    oDil = translateCaptions(this, oDil);
}

void HizliSatisPenceresi::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_gosterildi && m_hazirlik == Hazirlik::IlkGosterimde)
        return;
    m_gosterildi = true;
    yerlestir();
    DilCevir();
    gosterildi();
}

void HizliSatisPenceresi::yerlestir()
{
    // Without Dm no monitor is known, and the dialog stays where Qt puts it.
    if (Dm)
        pos::monitoreTasi(this, Dm->glbMonitorForm);
}

} // namespace talvo
