// "Sms" of the sales despatch: a fresh token, the proposed number, the question, and the
// message sent through the application server.
#include "core/Dm.h"
#include "core/DsFisServisi.h"
#include "platform/Dialogs.h"
#include "sales/Satis.h"
#include "shell/LoginService.h"
#include "shell/MenuServicePrefs.h"

namespace talvo {

QString SatisService::smsTelefonu(qint64 hareketNo)
{
    // the last row's number; a despatch whose quantities add up to 0 divides by nothing
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        " Select distinct(ds.modelkod) as modelkod,mk.resim,sum(ds.toptutar) as tutar,bs.parabirimi,  sum(ds.miktar) as "
        "miktar,(sum(ds.toptutar)/nullif(sum(ds.miktar),0)) as fiyat,vc.cepno  From sss_hr_bassevk bs,sss_hr_detsevk "
        "ds,sss_kr_modelkart mk,v_carihesaplar vc  Where bs.hareketno=ds.hareketno and ds.modelkod=mk.modelkod and "
        "bs.carino=vc.kartno and ds.hareketno=:hareket  group by ds.modelkod,mk.resim,bs.parabirimi,vc.cepno "));
    q.bind(QStringLiteral("hareket"), hareketNo).exec();
    QString cep;
    while (q.next())
        cep = q.value(QStringLiteral("cepno")).toString().trimmed();
    return cep;
}

void TFrmSatis::BtnSmsClick()
{
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    // the token is stored before anything is asked: every click leaves its row
    const QString token = Dm->MesajTokenKaydet();
    const QString cep = servis().smsTelefonu(hareketNo());
    if (Dialogs::messageDlg(QStringLiteral("Sms Gönderim İşlemine Başlamak İstiyor Musunuz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı")) != DlgButton::Yes)
        return;
    const QString no = Dialogs::inputQuery(QStringLiteral("Sms"), QStringLiteral("Sms Giriniz"), cep).value_or(cep);
    DsFisServisi ds(Dm->SQLConnection1(), {glbOturum.glbDsSunucu, glbOturum.glbDsAktif});
    ds.SmsGonder(static_cast<int>(hareketNo()), no, token,
                 {userPrefs().glbWebResimYolu, glbOturum.glbSmsKno, glbOturum.glbSmsKadi, glbOturum.glbSmsKsifre,
                  glbOturum.glbSmsBaslik});
}

} // namespace talvo
