/*
 * Turns calls to the application server into ordinary typed C++ calls, so that callers deal with
 * QString, QDateTime and numbers rather than with commands and parameters. A call is packed into a
 * name and a list of DsParam, goes through the private template run, and comes back as the C++
 * type that the method declares. The commands prepared along the way stay with the client, so a
 * later call of the same method can reuse its command. The static method table describes the same
 * interface as data and can be read without a client or a connection.
 */
#pragma once
// The client of the company's application server: one operation per server method, each
// sending its arguments in order to "TServerMethods1.<method>" and returning the answer.
// Arguments are taken and results given by value, so the caller owns what it keeps. Errors
// of the transport or of the server reach the caller.
#include "core/DsTransport.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace talvo {

// Operations are told apart by name alone, because the command map is keyed by name. That is why
// there are no overloads here: a variant with one more argument gets a name of its own, as
// GetUsersInfinity does beside GetUsers. Two overloads sharing a name would also share one
// command, although their parameters differ.
class TServerMethods1Client {
public:
    // The transport must be open and outlive the client.
    explicit TServerMethods1Client(DsTransport& connection);
    ~TServerMethods1Client();
    // The client owns its commands through unique_ptr, so it cannot be copied. Declaring the copy
    // operations also suppresses the implicit moves, so a client stays where it was built; hold it
    // by pointer if it has to change hands.
    TServerMethods1Client(const TServerMethods1Client&) = delete;
    TServerMethods1Client& operator=(const TServerMethods1Client&) = delete;

    // The server interface, in declaration order (the order of the command slots).
    struct Arg {
        // Only the pointer is kept, so the text must live as long as the table entry does. A
        // string literal meets this; the buffer of a temporary QByteArray would not.
        const char* name;
        DsType type;
    };
    struct Method {
        const char* name;
        // In the order in which the arguments are sent. The list is empty for JsonRequestUrl, the
        // one operation that takes no arguments.
        QList<Arg> args;
        // Empty for HatirlaticiKaydet and GirisIdEkle, the two operations declared void. Test it
        // before reading the type.
        std::optional<DsType> result;   // none: the method returns nothing
    };
    // Position in the list carries meaning: GetUsers is entry 0, GetStock entry 1, GetModelUnvan
    // entry 2. Inserting or moving a method shifts the entries after it, so the declarations below
    // and this table have to change together. The reference is to a shared read-only list, which
    // callers must not try to modify.
    static const QList<Method>& methods();

    // Passing QString by value is cheap, since Qt shares the text between copies until one of them
    // is changed.
    QString GetUsers(QString Kadi, QString Parola);
    DsStringLists GetStock(QString Tip, QString Barkod, QString Renk);
    QString GetModelUnvan(QString Model);
    DsStrings GetBase64(QString Value);
    QString GetResShut(QString Value);
    // Eight strings are followed by six lists, so the compiler cannot notice two swapped
    // neighbours; check the order by name at the call. Nothing in the signature ties the lengths
    // of the lists together either.
    QString SetSatis(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb, QString Aciklama,
                     QString Ulke, QString St, DsStrings Barkod, DsStrings Miktar, DsStrings Liste, DsStrings Fiyat1,
                     DsStrings Fiyat, DsStrings Tutar);
    QString SetSatisIade(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb, QString Aciklama,
                         DsStrings Barkod, DsStrings Miktar, DsStrings Fiyat, DsStrings Tutar);
    // Depo1 sits directly after Depo and pushes Cari from fourth to fifth place. An argument list
    // copied from SetSatisIade therefore needs more than an extra value at the end.
    QString SetNakil(QString Kullanici, QString Trh1, QString Depo, QString Depo1, QString Cari, QString Pb,
                     QString Aciklama, DsStrings Barkod, DsStrings Miktar, DsStrings Fiyat, DsStrings Tutar);
    // Takes exactly the same argument types and names as SetSatisIade, so calling one in place of
    // the other compiles without a warning. The same holds for UpdSayim and UpdSatisIade.
    QString SetSayim(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb, QString Aciklama,
                     DsStrings Barkod, DsStrings Miktar, DsStrings Fiyat, DsStrings Tutar);
    // Compared with SetSatis, HareketNo is inserted between Ulke and St rather than appended,
    // giving fifteen arguments instead of fourteen. The answer is a bool here, where SetSatis
    // returns a QString.
    bool UpdSatis(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb, QString Aciklama,
                  QString Ulke, QString HareketNo, QString St, DsStrings Barkod, DsStrings Miktar, DsStrings Liste,
                  DsStrings Fiyat1, DsStrings Fiyat, DsStrings Tutar);
    bool UpdSatisIade(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb, QString Aciklama,
                      QString HareketNo, DsStrings Barkod, DsStrings Miktar, DsStrings Fiyat, DsStrings Tutar);
    bool UpdNakil(QString Kullanici, QString Trh1, QString Depo, QString Depo1, QString Cari, QString Pb,
                  QString Aciklama, QString HareketNo, DsStrings Barkod, DsStrings Miktar, DsStrings Fiyat,
                  DsStrings Tutar);
    bool UpdSayim(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb, QString Aciklama,
                  QString HareketNo, DsStrings Barkod, DsStrings Miktar, DsStrings Fiyat, DsStrings Tutar);
    DsStrings ReadDepo(QString pDepo);
    DsStrings ReadCari(QString pCari);
    QString ReadCariUnvan(QString pCari);
    // The five amounts are adjacent doubles and depend on position alone. FaturaKayit and
    // EskiBakiye need the same care, since bool and int convert to each other silently and a swap
    // would still compile.
    bool SetPrint(QString Tip, QString HareketNo, QString Tarih, QString CariNo, QString Pb, QString Aciklama,
                  double Tutar, double IadeTutar, double Iskonto, double KdvTutar, double TopTutar, bool FaturaKayit,
                  int EskiBakiye);
    QString SetPrintUpload(QString Tip, QString HareketNo, QString CariNo, QString Pb, double Tutar, double TopTutar);
    bool SetPrintTeklif(DsStrings Baslik, DsStrings AltToplam, DsStrings NetToplam, DsStringLists Detay, int EFatura,
                        int EDefter);
    DsStrings SetBarkod(QString BarkodNo);
    DsStringLists GetCariUnvan(QString Cari);
    QString GetCariNo(QString Cari);
    // Returns a single DsStrings, while its companion SetDetKayitOku returns DsStringLists and
    // does without the numeric Tip.
    DsStrings SetBasKayitOku(int Tip, QString HareketNo, QString pTip);
    DsStringLists SetDetKayitOku(QString HareketNo, QString pTip);
    DsStringLists GetFiyatListesi(QString Value);
    DsStringLists SetFiyatListesi(DsStrings Model, QString ListeNo, QString Pb);
    DsStringLists GetTopluUrun(QString Tip, QString Deger, QString Pb, QString Depo);
    QString GetModelKod(QString Barkod);
    double GetStokAdet(QString depokod, QString stokkod);
    DsStringLists ReadModel(QString Model);
    QString ServerUpload(QString pDosya, QString pFirma, QString pDonem, QString pSentZip, QString pSentDel,
                         QString pSentMail);
    QString DownLoadInternetFile(QString Source, QString Dest);
    // The argument lists in this group grow by appending: GetSatis takes two dates and Pb,
    // GetSatisCari adds Depo, and GetSatisCariModel adds Cari after that. The finance pairs follow
    // the same pattern, with GetFinansKasaCari adding Kasa.
    DsStringLists GetSatis(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    DsStringLists GetSatisCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo);
    DsStringLists GetSatisCariModel(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo, QString Cari);
    DsStringLists GetSatisIade(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    DsStringLists GetSatisIadeCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo);
    DsStringLists GetSatisIadeCariModel(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo, QString Cari);
    DsStringLists GetModel(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    DsStringLists GetFinansKasa(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    DsStringLists GetFinansKasaCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Kasa);
    DsStringLists GetFinansCek(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    DsStringLists GetFinansCekCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Cek);
    DsStringLists GetFinansKK(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    DsStringLists GetFinansKKCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Kk);
    DsStringLists GetFinansBanka(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    DsStringLists GetFinansBankaCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Banka);
    DsStringLists GetAnaliz(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    DsStringLists GetGunSonu(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    QString GetFirma(QString Value);
    QString GetWebSite(QString Value);
    DsStringLists GetCustomer(QString MKod, QString VNo);
    // Answers with a bool, not with a code as the name might suggest.
    bool GetCustomerKod(QString VNo);
    QString GetCustomerTip(QString Value);
    QString SetYeniCari(QString Unvan, QString Yetkili, QString Adres, QString Semt, QString iL, QString Ulke,
                        QString VergiNo, QString VergiDaire, QString Cep, QString eMail);
    DsStringLists GetCustomeriLUlke(QString Value);
    DsStringLists GetCustomerControl(QString VNo);
    QString SetSiparis(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb, DsStrings Barkod,
                       DsStrings Miktar, DsStrings Fiyat, DsStrings Tutar);
    // Has the arguments of SetBasKayitOku followed by pCari and pDepo.
    DsStrings SetBasSiparisKayitOku(int Tip, QString HareketNo, QString pTip, QString pCari, QString pDepo);
    DsStringLists SetDetSiparisKayitOku(QString HareketNo, QString pTip);
    QString GetDepo(QString Value);
    // The two dates are strings here, unlike the QDateTime arguments of GetSatis, so the caller
    // has to produce the text form itself.
    DsStringLists GetCustomerAlislar(QString pCari, QString pPB, QString pTarih1, QString pTarih2);
    DsStringLists GetCustomerOdemeler(QString pCari, QString pPB, QString pTarih1, QString pTarih2);
    DsStringLists GetCustomerTumModel(QString pKategori);
    DsStringLists GetGirisModel(QString pKategori);
    DsStringLists GetGirisModelDetay(QString pModel, QString pPB);
    DsStringLists GetGirisKategori(QString Value);
    QString GetBarkod(QString pKod, QString pRenk);
    int GetAsortiAdet(QString pAsorti);
    QString SmsGonder(int pHareket, QString pNo, QString pToken, QString pWeb, QString pKNo, QString pKAdi,
                      QString pKSifre, QString pBaslik);
    QString POST(QString url, QString xmlstring);
    // From here to GetGunSonuIosJson, each method takes the same arguments as its namesake without
    // the suffix but returns one QString in place of DsStringLists. They are separate server
    // methods with separate commands, so a change to one of a pair does not carry over to the
    // other.
    QString GetSatisIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    QString GetSatisCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo);
    QString GetSatisCariModelIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo, QString Cari);
    QString GetSatisIadeIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    QString GetSatisIadeCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo);
    QString GetSatisIadeCariModelIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo, QString Cari);
    QString GetModelIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    QString GetFinansKasaIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    QString GetFinansKasaCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Kasa);
    QString GetFinansCekIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    QString GetFinansCekCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Cek);
    QString GetFinansKKIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    QString GetFinansKKCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Kk);
    QString GetFinansBankaIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    QString GetFinansBankaCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Banka);
    QString GetAnalizIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    QString GetGunSonuIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb);
    QString GetCariMizanIosJson(QString pMS, QString pRF, QString pPB, QString pTip, QString pBakiye1,
                                QString pBakiye2);
    QString GetModelMaliyetIosJson(QString pKod, QString pTip, QString pPB);
    QString ServerUploadIOS(QString pDosya, QString pFirma, QString pDonem, QString pSentZip, QString pSentDel,
                            QString pSentMail);
    QString JsonRequestUrl();
    // With no result to inspect, a caller learns of a failure only through an error that reaches
    // it.
    void HatirlaticiKaydet(QString pUid, QString pForm, DsStrings pBaslik, DsStrings pDeger);
    QString ServerUploadHatirla(QString pDosya, QString pFirma, QString pDonem, QString pSentZip, QString pSentDel,
                                QString pSentMail);
    QString GetModelKodUnvanList(QString pKartNo);
    QString GetUsersInfinity(QString Kadi, QString Parola, int Infinity);
    QString GetCariKartTip(QString pTip);
    QString GetBarkodIosJson(QString BarkodNo);
    QString GetBarkodSeriAdetIosJson(QString pBarkod);
    QString GetStokBulIosJson(QString pGuidId, QString pBarkod);
    QString GetDepoBulIosJson(QString pBarkod);
    QString GetCariBulIosJson(QString pGuidId, QString pBarkod);
    // Three strings stand in for the fourteen arguments of SetSatis, so the compiler checks
    // nothing about what Baslik and Detay contain.
    QString SetSatisIosJson(QString Kullanici, QString Baslik, QString Detay);
    QString GetFiyatListesiIosJson(QString Value);
    QString GetFiyatIosJson(QString Liste, QString Model, QString Pb);
    QString SetIadeIosJson(QString Kullanici, QString Baslik, QString Detay);
    QString GetBilgiIosJson(QString Tip, QString Barkod, QString Renk);
    QString GetBilgiDetayIosJson(QString Kod);
    // Returns a bool despite the suffix, whereas DownLoadInternetFile returns a QString.
    bool DownLoadInternetFileIosJson(QString Source, QString Dest);
    QString GetBarkodRenkIosJson(QString BarkodNo);
    QString GetAsortiBarkodIosJson(QString BarkodNo);
    QString GetSeriBarkodIosJson(QString BarkodNo);
    bool DownLoadInternetFileHatirlaIosJson(QString Source, QString Dest);
    QString SetNakilIosJson(QString Kullanici, QString Baslik, QString Detay);
    bool isFileExists(QString fname);
    QString EskiFiyatlarIosJson(QString Tip, QString Cari, QString Model);
    int GetCariIskonto(QString Kebir, QString KartNo);
    int GetKdvOran(QString Tip);
    bool GetFaturaKontrol(QString Tip, QString Hareket);
    QString GetUlkeIosJson(QString pGuidId, QString Tip);
    QString GetDepoIosJson(QString Kullanici);
    QString GetKioksResimIosJson(QString ModelKod);
    void GirisIdEkle(QString GuidId);
    DsStrings GetCariBakiye(QString CariNo, QString Pb);
    // Puts pGuidId ahead of the arguments of GetCariBakiye, so the two calls do not share an
    // argument list.
    QString GetCariBakiyeIosJson(QString pGuidId, QString CariNo, QString Pb);
    QString GetStIosJson(QString pGuidId, QString Tip);
    QString GetWebResim(QString pKod);
    QString VarMiDepo(QString pDepo);
    QString GetUserMobile(QString pId, QString pKullanici);
    QString GetVarsayilan(QString pBaslik);

private:
    // Prepares the method's command on first use, then runs it once; the answer read as R.
    template <class R>
    R run(const QString& name, const QList<DsParam>& args);

    // A reference, so the client neither owns the transport nor can be pointed at another one
    // later; a new connection object needs a new client.
    DsTransport& FDBXConnection;
    // one prepared command per method and client, by method name
    std::map<QString, std::unique_ptr<DsCommand>> m_komutlar;
};

} // namespace talvo
