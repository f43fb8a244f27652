/*
 * Calls the methods of the server class TServerMethods1 through a DsTransport, with one member
 * function per remote method. Each wrapper packs its arguments by position into a list of typed
 * DsParam values and gives them, with the bare method name, to run. That template keeps one
 * prepared DsCommand per name in m_komutlar, executes it and converts the reply to the wrapper's
 * return type. methods() lists the same calls as data, but run does not consult it, so a changed
 * signature has to be carried into both the row and the wrapper. Arguments and replies are passed
 * through without validation.
 */
#include "core/ServerMethods1Client.h"

#include <type_traits>

namespace talvo {

// Keeps the transport on which run later prepares its commands. No command is prepared here, so
// building a client does not yet show whether the server knows a method; the first call of that
// method does.
TServerMethods1Client::TServerMethods1Client(DsTransport& connection) : FDBXConnection(connection) {}

// Destroys the prepared commands, which m_komutlar owns through unique_ptr. DsCommand has to be a
// complete type where this body is generated, so keep the definition in the .cpp unless the header
// has the full type.
TServerMethods1Client::~TServerMethods1Client() = default;

// Finds or prepares the command for the method, executes it and converts the reply to R. For
// "GetUsers" the command text is "TServerMethods1.GetUsers", while the map key stays "GetUsers".
// The arguments are given a type and a value but no name, so their order alone ties them to the
// server's parameters. Nothing is caught here: an exception from prepare or execute reaches the
// caller of the wrapper.
template <class R>
R TServerMethods1Client::run(const QString& name, const QList<DsParam>& args)
{
    // operator[] adds an empty pointer for a name not seen before. Holding a reference lets the
    // new command go straight into the map without a second lookup.
    std::unique_ptr<DsCommand>& slot = m_komutlar[name];
    // Prepared once per name and client, then reused with new arguments. If prepare throws, the
    // slot stays empty and the next call tries again.
    if (!slot)
        slot = FDBXConnection.prepare(QStringLiteral("TServerMethods1.") + name);
    // The branch not taken is discarded at instantiation, so dsValue<void> is never formed.
    // HatirlaticiKaydet and GirisIdEkle take the first branch, which drops what execute returns.
    if constexpr (std::is_void_v<R>)
        slot->execute(args);
    else
        return dsValue<R>(slot->execute(args));
}

// Describes each remote method as data: its name, its parameters in call order with their types,
// and its result type, where std::nullopt marks a method that returns nothing. The rows stand in
// the same order as the wrappers below, so keep a new method at the same place in both.
const QList<TServerMethods1Client::Method>& TServerMethods1Client::methods()
{
    // Built on the first call; C++ makes the initialisation of a local static thread-safe. The
    // types pair with those of the wrappers: Text with QString, StringList with DsStrings,
    // StringLists with DsStringLists, DateTime with QDateTime, Double with double, Integer with
    // int and Boolean with bool.
    static const QList<Method> table = {
        {"GetUsers", {{"Kadi", DsType::Text}, {"Parola", DsType::Text}}, DsType::Text},
        {"GetStock", {{"Tip", DsType::Text}, {"Barkod", DsType::Text}, {"Renk", DsType::Text}}, DsType::StringLists},
        {"GetModelUnvan", {{"Model", DsType::Text}}, DsType::Text},
        {"GetBase64", {{"Value", DsType::Text}}, DsType::StringList},
        {"GetResShut", {{"Value", DsType::Text}}, DsType::Text},
        {"SetSatis", {{"Kullanici", DsType::Text}, {"Trh1", DsType::Text}, {"Depo", DsType::Text}, {"Cari",
                DsType::Text}, {"Pb", DsType::Text}, {"Aciklama", DsType::Text}, {"Ulke", DsType::Text}, {"St",
                DsType::Text}, {"Barkod", DsType::StringList}, {"Miktar", DsType::StringList}, {"Liste",
                DsType::StringList}, {"Fiyat1", DsType::StringList}, {"Fiyat", DsType::StringList}, {"Tutar",
                DsType::StringList}}, DsType::Text},
        {"SetSatisIade", {{"Kullanici", DsType::Text}, {"Trh1", DsType::Text}, {"Depo", DsType::Text}, {"Cari",
                DsType::Text}, {"Pb", DsType::Text}, {"Aciklama", DsType::Text}, {"Barkod", DsType::StringList},
                {"Miktar", DsType::StringList}, {"Fiyat", DsType::StringList}, {"Tutar", DsType::StringList}},
                DsType::Text},
        {"SetNakil", {{"Kullanici", DsType::Text}, {"Trh1", DsType::Text}, {"Depo", DsType::Text}, {"Depo1",
                DsType::Text}, {"Cari", DsType::Text}, {"Pb", DsType::Text}, {"Aciklama", DsType::Text}, {"Barkod",
                DsType::StringList}, {"Miktar", DsType::StringList}, {"Fiyat", DsType::StringList}, {"Tutar",
                DsType::StringList}}, DsType::Text},
        {"SetSayim", {{"Kullanici", DsType::Text}, {"Trh1", DsType::Text}, {"Depo", DsType::Text}, {"Cari",
                DsType::Text}, {"Pb", DsType::Text}, {"Aciklama", DsType::Text}, {"Barkod", DsType::StringList},
                {"Miktar", DsType::StringList}, {"Fiyat", DsType::StringList}, {"Tutar", DsType::StringList}},
                DsType::Text},
        {"UpdSatis", {{"Kullanici", DsType::Text}, {"Trh1", DsType::Text}, {"Depo", DsType::Text}, {"Cari",
                DsType::Text}, {"Pb", DsType::Text}, {"Aciklama", DsType::Text}, {"Ulke", DsType::Text},
                {"HareketNo", DsType::Text}, {"St", DsType::Text}, {"Barkod", DsType::StringList}, {"Miktar",
                DsType::StringList}, {"Liste", DsType::StringList}, {"Fiyat1", DsType::StringList}, {"Fiyat",
                DsType::StringList}, {"Tutar", DsType::StringList}}, DsType::Boolean},
        {"UpdSatisIade", {{"Kullanici", DsType::Text}, {"Trh1", DsType::Text}, {"Depo", DsType::Text}, {"Cari",
                DsType::Text}, {"Pb", DsType::Text}, {"Aciklama", DsType::Text}, {"HareketNo", DsType::Text},
                {"Barkod", DsType::StringList}, {"Miktar", DsType::StringList}, {"Fiyat", DsType::StringList},
                {"Tutar", DsType::StringList}}, DsType::Boolean},
        {"UpdNakil", {{"Kullanici", DsType::Text}, {"Trh1", DsType::Text}, {"Depo", DsType::Text}, {"Depo1",
                DsType::Text}, {"Cari", DsType::Text}, {"Pb", DsType::Text}, {"Aciklama", DsType::Text},
                {"HareketNo", DsType::Text}, {"Barkod", DsType::StringList}, {"Miktar", DsType::StringList},
                {"Fiyat", DsType::StringList}, {"Tutar", DsType::StringList}}, DsType::Boolean},
        {"UpdSayim", {{"Kullanici", DsType::Text}, {"Trh1", DsType::Text}, {"Depo", DsType::Text}, {"Cari",
                DsType::Text}, {"Pb", DsType::Text}, {"Aciklama", DsType::Text}, {"HareketNo", DsType::Text},
                {"Barkod", DsType::StringList}, {"Miktar", DsType::StringList}, {"Fiyat", DsType::StringList},
                {"Tutar", DsType::StringList}}, DsType::Boolean},
        {"ReadDepo", {{"pDepo", DsType::Text}}, DsType::StringList},
        {"ReadCari", {{"pCari", DsType::Text}}, DsType::StringList},
        {"ReadCariUnvan", {{"pCari", DsType::Text}}, DsType::Text},
        {"SetPrint", {{"Tip", DsType::Text}, {"HareketNo", DsType::Text}, {"Tarih", DsType::Text}, {"CariNo",
                DsType::Text}, {"Pb", DsType::Text}, {"Aciklama", DsType::Text}, {"Tutar", DsType::Double},
                {"IadeTutar", DsType::Double}, {"Iskonto", DsType::Double}, {"KdvTutar", DsType::Double},
                {"TopTutar", DsType::Double}, {"FaturaKayit", DsType::Boolean}, {"EskiBakiye", DsType::Integer}},
                DsType::Boolean},
        {"SetPrintUpload", {{"Tip", DsType::Text}, {"HareketNo", DsType::Text}, {"CariNo", DsType::Text}, {"Pb",
                DsType::Text}, {"Tutar", DsType::Double}, {"TopTutar", DsType::Double}}, DsType::Text},
        {"SetPrintTeklif", {{"Baslik", DsType::StringList}, {"AltToplam", DsType::StringList}, {"NetToplam",
                DsType::StringList}, {"Detay", DsType::StringLists}, {"EFatura", DsType::Integer}, {"EDefter",
                DsType::Integer}}, DsType::Boolean},
        {"SetBarkod", {{"BarkodNo", DsType::Text}}, DsType::StringList},
        {"GetCariUnvan", {{"Cari", DsType::Text}}, DsType::StringLists},
        {"GetCariNo", {{"Cari", DsType::Text}}, DsType::Text},
        {"SetBasKayitOku", {{"Tip", DsType::Integer}, {"HareketNo", DsType::Text}, {"pTip", DsType::Text}},
                DsType::StringList},
        {"SetDetKayitOku", {{"HareketNo", DsType::Text}, {"pTip", DsType::Text}}, DsType::StringLists},
        {"GetFiyatListesi", {{"Value", DsType::Text}}, DsType::StringLists},
        {"SetFiyatListesi", {{"Model", DsType::StringList}, {"ListeNo", DsType::Text}, {"Pb", DsType::Text}},
                DsType::StringLists},
        {"GetTopluUrun", {{"Tip", DsType::Text}, {"Deger", DsType::Text}, {"Pb", DsType::Text}, {"Depo",
                DsType::Text}}, DsType::StringLists},
        {"GetModelKod", {{"Barkod", DsType::Text}}, DsType::Text},
        {"GetStokAdet", {{"depokod", DsType::Text}, {"stokkod", DsType::Text}}, DsType::Double},
        {"ReadModel", {{"Model", DsType::Text}}, DsType::StringLists},
        {"ServerUpload", {{"pDosya", DsType::Text}, {"pFirma", DsType::Text}, {"pDonem", DsType::Text}, {"pSentZip",
                DsType::Text}, {"pSentDel", DsType::Text}, {"pSentMail", DsType::Text}}, DsType::Text},
        {"DownLoadInternetFile", {{"Source", DsType::Text}, {"Dest", DsType::Text}}, DsType::Text},
        {"GetSatis", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::StringLists},
        {"GetSatisCari", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}, {"Depo",
                DsType::Text}}, DsType::StringLists},
        {"GetSatisCariModel", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text},
                {"Depo", DsType::Text}, {"Cari", DsType::Text}}, DsType::StringLists},
        {"GetSatisIade", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::StringLists},
        {"GetSatisIadeCari", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text},
                {"Depo", DsType::Text}}, DsType::StringLists},
        {"GetSatisIadeCariModel", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text},
                {"Depo", DsType::Text}, {"Cari", DsType::Text}}, DsType::StringLists},
        {"GetModel", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::StringLists},
        {"GetFinansKasa", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::StringLists},
        {"GetFinansKasaCari", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text},
                {"Kasa", DsType::Text}}, DsType::StringLists},
        {"GetFinansCek", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::StringLists},
        {"GetFinansCekCari", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text},
                {"Cek", DsType::Text}}, DsType::StringLists},
        {"GetFinansKK", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::StringLists},
        {"GetFinansKKCari", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}, {"Kk",
                DsType::Text}}, DsType::StringLists},
        {"GetFinansBanka", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::StringLists},
        {"GetFinansBankaCari", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text},
                {"Banka", DsType::Text}}, DsType::StringLists},
        {"GetAnaliz", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::StringLists},
        {"GetGunSonu", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::StringLists},
        {"GetFirma", {{"Value", DsType::Text}}, DsType::Text},
        {"GetWebSite", {{"Value", DsType::Text}}, DsType::Text},
        {"GetCustomer", {{"MKod", DsType::Text}, {"VNo", DsType::Text}}, DsType::StringLists},
        {"GetCustomerKod", {{"VNo", DsType::Text}}, DsType::Boolean},
        {"GetCustomerTip", {{"Value", DsType::Text}}, DsType::Text},
        {"SetYeniCari", {{"Unvan", DsType::Text}, {"Yetkili", DsType::Text}, {"Adres", DsType::Text}, {"Semt",
                DsType::Text}, {"iL", DsType::Text}, {"Ulke", DsType::Text}, {"VergiNo", DsType::Text},
                {"VergiDaire", DsType::Text}, {"Cep", DsType::Text}, {"eMail", DsType::Text}}, DsType::Text},
        {"GetCustomeriLUlke", {{"Value", DsType::Text}}, DsType::StringLists},
        {"GetCustomerControl", {{"VNo", DsType::Text}}, DsType::StringLists},
        {"SetSiparis", {{"Kullanici", DsType::Text}, {"Trh1", DsType::Text}, {"Depo", DsType::Text}, {"Cari",
                DsType::Text}, {"Pb", DsType::Text}, {"Barkod", DsType::StringList}, {"Miktar", DsType::StringList},
                {"Fiyat", DsType::StringList}, {"Tutar", DsType::StringList}}, DsType::Text},
        {"SetBasSiparisKayitOku", {{"Tip", DsType::Integer}, {"HareketNo", DsType::Text}, {"pTip", DsType::Text},
                {"pCari", DsType::Text}, {"pDepo", DsType::Text}}, DsType::StringList},
        {"SetDetSiparisKayitOku", {{"HareketNo", DsType::Text}, {"pTip", DsType::Text}}, DsType::StringLists},
        {"GetDepo", {{"Value", DsType::Text}}, DsType::Text},
        {"GetCustomerAlislar", {{"pCari", DsType::Text}, {"pPB", DsType::Text}, {"pTarih1", DsType::Text},
                {"pTarih2", DsType::Text}}, DsType::StringLists},
        {"GetCustomerOdemeler", {{"pCari", DsType::Text}, {"pPB", DsType::Text}, {"pTarih1", DsType::Text},
                {"pTarih2", DsType::Text}}, DsType::StringLists},
        {"GetCustomerTumModel", {{"pKategori", DsType::Text}}, DsType::StringLists},
        {"GetGirisModel", {{"pKategori", DsType::Text}}, DsType::StringLists},
        {"GetGirisModelDetay", {{"pModel", DsType::Text}, {"pPB", DsType::Text}}, DsType::StringLists},
        {"GetGirisKategori", {{"Value", DsType::Text}}, DsType::StringLists},
        {"GetBarkod", {{"pKod", DsType::Text}, {"pRenk", DsType::Text}}, DsType::Text},
        {"GetAsortiAdet", {{"pAsorti", DsType::Text}}, DsType::Integer},
        {"SmsGonder", {{"pHareket", DsType::Integer}, {"pNo", DsType::Text}, {"pToken", DsType::Text}, {"pWeb",
                DsType::Text}, {"pKNo", DsType::Text}, {"pKAdi", DsType::Text}, {"pKSifre", DsType::Text},
                {"pBaslik", DsType::Text}}, DsType::Text},
        {"POST", {{"url", DsType::Text}, {"xmlstring", DsType::Text}}, DsType::Text},
        {"GetSatisIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::Text},
        {"GetSatisCariIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text},
                {"Depo", DsType::Text}}, DsType::Text},
        {"GetSatisCariModelIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb",
                DsType::Text}, {"Depo", DsType::Text}, {"Cari", DsType::Text}}, DsType::Text},
        {"GetSatisIadeIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::Text},
        {"GetSatisIadeCariIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb",
                DsType::Text}, {"Depo", DsType::Text}}, DsType::Text},
        {"GetSatisIadeCariModelIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb",
                DsType::Text}, {"Depo", DsType::Text}, {"Cari", DsType::Text}}, DsType::Text},
        {"GetModelIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::Text},
        {"GetFinansKasaIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::Text},
        {"GetFinansKasaCariIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb",
                DsType::Text}, {"Kasa", DsType::Text}}, DsType::Text},
        {"GetFinansCekIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::Text},
        {"GetFinansCekCariIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb",
                DsType::Text}, {"Cek", DsType::Text}}, DsType::Text},
        {"GetFinansKKIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::Text},
        {"GetFinansKKCariIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text},
                {"Kk", DsType::Text}}, DsType::Text},
        {"GetFinansBankaIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::Text},
        {"GetFinansBankaCariIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb",
                DsType::Text}, {"Banka", DsType::Text}}, DsType::Text},
        {"GetAnalizIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::Text},
        {"GetGunSonuIosJson", {{"Tarih1", DsType::DateTime}, {"Tarih2", DsType::DateTime}, {"Pb", DsType::Text}},
                DsType::Text},
        {"GetCariMizanIosJson", {{"pMS", DsType::Text}, {"pRF", DsType::Text}, {"pPB", DsType::Text}, {"pTip",
                DsType::Text}, {"pBakiye1", DsType::Text}, {"pBakiye2", DsType::Text}}, DsType::Text},
        {"GetModelMaliyetIosJson", {{"pKod", DsType::Text}, {"pTip", DsType::Text}, {"pPB", DsType::Text}},
                DsType::Text},
        {"ServerUploadIOS", {{"pDosya", DsType::Text}, {"pFirma", DsType::Text}, {"pDonem", DsType::Text},
                {"pSentZip", DsType::Text}, {"pSentDel", DsType::Text}, {"pSentMail", DsType::Text}}, DsType::Text},
        {"JsonRequestUrl", {}, DsType::Text},
        {"HatirlaticiKaydet", {{"pUid", DsType::Text}, {"pForm", DsType::Text}, {"pBaslik", DsType::StringList},
                {"pDeger", DsType::StringList}}, std::nullopt},
        {"ServerUploadHatirla", {{"pDosya", DsType::Text}, {"pFirma", DsType::Text}, {"pDonem", DsType::Text},
                {"pSentZip", DsType::Text}, {"pSentDel", DsType::Text}, {"pSentMail", DsType::Text}}, DsType::Text},
        {"GetModelKodUnvanList", {{"pKartNo", DsType::Text}}, DsType::Text},
        {"GetUsersInfinity", {{"Kadi", DsType::Text}, {"Parola", DsType::Text}, {"Infinity", DsType::Integer}},
                DsType::Text},
        {"GetCariKartTip", {{"pTip", DsType::Text}}, DsType::Text},
        {"GetBarkodIosJson", {{"BarkodNo", DsType::Text}}, DsType::Text},
        {"GetBarkodSeriAdetIosJson", {{"pBarkod", DsType::Text}}, DsType::Text},
        {"GetStokBulIosJson", {{"pGuidId", DsType::Text}, {"pBarkod", DsType::Text}}, DsType::Text},
        {"GetDepoBulIosJson", {{"pBarkod", DsType::Text}}, DsType::Text},
        {"GetCariBulIosJson", {{"pGuidId", DsType::Text}, {"pBarkod", DsType::Text}}, DsType::Text},
        {"SetSatisIosJson", {{"Kullanici", DsType::Text}, {"Baslik", DsType::Text}, {"Detay", DsType::Text}},
                DsType::Text},
        {"GetFiyatListesiIosJson", {{"Value", DsType::Text}}, DsType::Text},
        {"GetFiyatIosJson", {{"Liste", DsType::Text}, {"Model", DsType::Text}, {"Pb", DsType::Text}}, DsType::Text},
        {"SetIadeIosJson", {{"Kullanici", DsType::Text}, {"Baslik", DsType::Text}, {"Detay", DsType::Text}},
                DsType::Text},
        {"GetBilgiIosJson", {{"Tip", DsType::Text}, {"Barkod", DsType::Text}, {"Renk", DsType::Text}}, DsType::Text},
        {"GetBilgiDetayIosJson", {{"Kod", DsType::Text}}, DsType::Text},
        {"DownLoadInternetFileIosJson", {{"Source", DsType::Text}, {"Dest", DsType::Text}}, DsType::Boolean},
        {"GetBarkodRenkIosJson", {{"BarkodNo", DsType::Text}}, DsType::Text},
        {"GetAsortiBarkodIosJson", {{"BarkodNo", DsType::Text}}, DsType::Text},
        {"GetSeriBarkodIosJson", {{"BarkodNo", DsType::Text}}, DsType::Text},
        {"DownLoadInternetFileHatirlaIosJson", {{"Source", DsType::Text}, {"Dest", DsType::Text}}, DsType::Boolean},
        {"SetNakilIosJson", {{"Kullanici", DsType::Text}, {"Baslik", DsType::Text}, {"Detay", DsType::Text}},
                DsType::Text},
        {"isFileExists", {{"fname", DsType::Text}}, DsType::Boolean},
        {"EskiFiyatlarIosJson", {{"Tip", DsType::Text}, {"Cari", DsType::Text}, {"Model", DsType::Text}},
                DsType::Text},
        {"GetCariIskonto", {{"Kebir", DsType::Text}, {"KartNo", DsType::Text}}, DsType::Integer},
        {"GetKdvOran", {{"Tip", DsType::Text}}, DsType::Integer},
        {"GetFaturaKontrol", {{"Tip", DsType::Text}, {"Hareket", DsType::Text}}, DsType::Boolean},
        {"GetUlkeIosJson", {{"pGuidId", DsType::Text}, {"Tip", DsType::Text}}, DsType::Text},
        {"GetDepoIosJson", {{"Kullanici", DsType::Text}}, DsType::Text},
        {"GetKioksResimIosJson", {{"ModelKod", DsType::Text}}, DsType::Text},
        {"GirisIdEkle", {{"GuidId", DsType::Text}}, std::nullopt},
        {"GetCariBakiye", {{"CariNo", DsType::Text}, {"Pb", DsType::Text}}, DsType::StringList},
        {"GetCariBakiyeIosJson", {{"pGuidId", DsType::Text}, {"CariNo", DsType::Text}, {"Pb", DsType::Text}},
                DsType::Text},
        {"GetStIosJson", {{"pGuidId", DsType::Text}, {"Tip", DsType::Text}}, DsType::Text},
        {"GetWebResim", {{"pKod", DsType::Text}}, DsType::Text},
        {"VarMiDepo", {{"pDepo", DsType::Text}}, DsType::Text},
        {"GetUserMobile", {{"pId", DsType::Text}, {"pKullanici", DsType::Text}}, DsType::Text},
        {"GetVarsayilan", {{"pBaslik", DsType::Text}}, DsType::Text},
    };
    // The list is static, so the returned reference stays valid after the call and callers share
    // one list.
    return table;
}

// Both arguments are texts, so swapping Kadi and Parola would compile and only show in the
// server's answer.
QString TServerMethods1Client::GetUsers(QString Kadi, QString Parola)
{
    return run<QString>(QStringLiteral("GetUsers"), {DsParam::text(Kadi), DsParam::text(Parola)});
}

// Returns a list of string lists, and the meaning of each inner position is not named here. The
// arguments are the same three, in the same order, as in GetBilgiIosJson.
DsStringLists TServerMethods1Client::GetStock(QString Tip, QString Barkod, QString Renk)
{
    return run<DsStringLists>(QStringLiteral("GetStock"), {DsParam::text(Tip), DsParam::text(Barkod),
                              DsParam::text(Renk)});
}

// One text comes back, against the list of string lists that ReadModel returns for an argument of
// the same name.
QString TServerMethods1Client::GetModelUnvan(QString Model)
{
    return run<QString>(QStringLiteral("GetModelUnvan"), {DsParam::text(Model)});
}

// The reply is a DsStrings and not one text. Nothing is joined or decoded here, so that is left to
// the caller.
DsStrings TServerMethods1Client::GetBase64(QString Value)
{
    return run<DsStrings>(QStringLiteral("GetBase64"), {DsParam::text(Value)});
}

// Value is sent even when it is empty, because an argument left out would shorten the positional
// list.
QString TServerMethods1Client::GetResShut(QString Value)
{
    return run<QString>(QStringLiteral("GetResShut"), {DsParam::text(Value)});
}

// Eight texts come first, then six string lists, fourteen arguments in all. The lists are
// forwarded as given and their lengths are not compared, so any agreement between them is up to
// the caller.
QString TServerMethods1Client::SetSatis(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb,
                                        QString Aciklama, QString Ulke, QString St, DsStrings Barkod,
                                        DsStrings Miktar, DsStrings Liste, DsStrings Fiyat1, DsStrings Fiyat,
                                        DsStrings Tutar)
{
    // Fiyat1 goes before Fiyat, as in the table row. Both are string lists, so the compiler would
    // not notice a swap.
    return run<QString>(QStringLiteral("SetSatis"), {DsParam::text(Kullanici), DsParam::text(Trh1),
                        DsParam::text(Depo), DsParam::text(Cari), DsParam::text(Pb), DsParam::text(Aciklama),
                        DsParam::text(Ulke), DsParam::text(St), DsParam::stringList(Barkod),
                        DsParam::stringList(Miktar), DsParam::stringList(Liste), DsParam::stringList(Fiyat1),
                        DsParam::stringList(Fiyat), DsParam::stringList(Tutar)});
}

// Ten arguments: the list of SetSatis without Ulke, St, Liste and Fiyat1.
QString TServerMethods1Client::SetSatisIade(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb,
                                            QString Aciklama, DsStrings Barkod, DsStrings Miktar, DsStrings Fiyat,
                                            DsStrings Tutar)
{
    return run<QString>(QStringLiteral("SetSatisIade"), {DsParam::text(Kullanici),
                        DsParam::text(Trh1), DsParam::text(Depo), DsParam::text(Cari), DsParam::text(Pb),
                        DsParam::text(Aciklama), DsParam::stringList(Barkod), DsParam::stringList(Miktar),
                        DsParam::stringList(Fiyat), DsParam::stringList(Tutar)});
}

// Depo1 stands right after Depo and moves Cari, Pb and Aciklama one place along compared with
// SetSayim. Depo and Depo1 are both texts, so only their order tells them apart.
QString TServerMethods1Client::SetNakil(QString Kullanici, QString Trh1, QString Depo, QString Depo1, QString Cari,
                                        QString Pb, QString Aciklama, DsStrings Barkod, DsStrings Miktar,
                                        DsStrings Fiyat, DsStrings Tutar)
{
    return run<QString>(QStringLiteral("SetNakil"), {DsParam::text(Kullanici), DsParam::text(Trh1),
                        DsParam::text(Depo), DsParam::text(Depo1), DsParam::text(Cari), DsParam::text(Pb),
                        DsParam::text(Aciklama), DsParam::stringList(Barkod), DsParam::stringList(Miktar),
                        DsParam::stringList(Fiyat), DsParam::stringList(Tutar)});
}

// Has the same ten arguments in the same order as SetSatisIade, so the method name alone decides
// which server method runs. When one wrapper is copied to make another, the literal has to change
// along with the function name.
QString TServerMethods1Client::SetSayim(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb,
                                        QString Aciklama, DsStrings Barkod, DsStrings Miktar, DsStrings Fiyat,
                                        DsStrings Tutar)
{
    return run<QString>(QStringLiteral("SetSayim"), {DsParam::text(Kullanici), DsParam::text(Trh1),
                        DsParam::text(Depo), DsParam::text(Cari), DsParam::text(Pb), DsParam::text(Aciklama),
                        DsParam::stringList(Barkod), DsParam::stringList(Miktar), DsParam::stringList(Fiyat),
                        DsParam::stringList(Tutar)});
}

// Takes the arguments of SetSatis plus HareketNo, which goes in the middle and not at the end:
// Ulke is seventh, HareketNo eighth and St ninth. The reply is a bool, where SetSatis returns a
// text.
bool TServerMethods1Client::UpdSatis(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb,
                                     QString Aciklama, QString Ulke, QString HareketNo, QString St, DsStrings Barkod,
                                     DsStrings Miktar, DsStrings Liste, DsStrings Fiyat1, DsStrings Fiyat,
                                     DsStrings Tutar)
{
    // Miktar, Fiyat1, Fiyat and Tutar travel as strings. No number is formatted here, so the
    // caller decides on decimal signs and digits.
    return run<bool>(QStringLiteral("UpdSatis"), {DsParam::text(Kullanici), DsParam::text(Trh1),
                     DsParam::text(Depo), DsParam::text(Cari), DsParam::text(Pb), DsParam::text(Aciklama),
                     DsParam::text(Ulke), DsParam::text(HareketNo), DsParam::text(St), DsParam::stringList(Barkod),
                     DsParam::stringList(Miktar), DsParam::stringList(Liste), DsParam::stringList(Fiyat1),
                     DsParam::stringList(Fiyat), DsParam::stringList(Tutar)});
}

// HareketNo is seventh, after Aciklama and before the lists. Without an Ulke its place differs
// from UpdSatis, where it is eighth.
bool TServerMethods1Client::UpdSatisIade(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb,
                                         QString Aciklama, QString HareketNo, DsStrings Barkod, DsStrings Miktar,
                                         DsStrings Fiyat, DsStrings Tutar)
{
    return run<bool>(QStringLiteral("UpdSatisIade"), {DsParam::text(Kullanici),
                     DsParam::text(Trh1), DsParam::text(Depo), DsParam::text(Cari), DsParam::text(Pb),
                     DsParam::text(Aciklama), DsParam::text(HareketNo), DsParam::stringList(Barkod),
                     DsParam::stringList(Miktar), DsParam::stringList(Fiyat), DsParam::stringList(Tutar)});
}

// Because of Depo1, Aciklama is seventh and HareketNo eighth. Twelve arguments in all, the last
// four of them lists.
bool TServerMethods1Client::UpdNakil(QString Kullanici, QString Trh1, QString Depo, QString Depo1, QString Cari,
                                     QString Pb, QString Aciklama, QString HareketNo, DsStrings Barkod,
                                     DsStrings Miktar, DsStrings Fiyat, DsStrings Tutar)
{
    return run<bool>(QStringLiteral("UpdNakil"), {DsParam::text(Kullanici), DsParam::text(Trh1),
                     DsParam::text(Depo), DsParam::text(Depo1), DsParam::text(Cari), DsParam::text(Pb),
                     DsParam::text(Aciklama), DsParam::text(HareketNo), DsParam::stringList(Barkod),
                     DsParam::stringList(Miktar), DsParam::stringList(Fiyat), DsParam::stringList(Tutar)});
}

// The same eleven arguments as UpdSatisIade, position for position. A false reply is returned like
// a true one; reacting to it is the caller's task.
bool TServerMethods1Client::UpdSayim(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb,
                                     QString Aciklama, QString HareketNo, DsStrings Barkod, DsStrings Miktar,
                                     DsStrings Fiyat, DsStrings Tutar)
{
    return run<bool>(QStringLiteral("UpdSayim"), {DsParam::text(Kullanici), DsParam::text(Trh1),
                     DsParam::text(Depo), DsParam::text(Cari), DsParam::text(Pb), DsParam::text(Aciklama),
                     DsParam::text(HareketNo), DsParam::stringList(Barkod), DsParam::stringList(Miktar),
                     DsParam::stringList(Fiyat), DsParam::stringList(Tutar)});
}

// How many strings came back is not checked here, so test the size before reading an entry by
// index.
DsStrings TServerMethods1Client::ReadDepo(QString pDepo)
{
    return run<DsStrings>(QStringLiteral("ReadDepo"), {DsParam::text(pDepo)});
}

// Has the same shape as ReadDepo: one text in, one flat list out, with no check of its length.
DsStrings TServerMethods1Client::ReadCari(QString pCari)
{
    return run<DsStrings>(QStringLiteral("ReadCari"), {DsParam::text(pCari)});
}

// A server call of its own, not taken from the reply of ReadCari, so using both for one pCari
// executes two commands.
QString TServerMethods1Client::ReadCariUnvan(QString pCari)
{
    return run<QString>(QStringLiteral("ReadCariUnvan"), {DsParam::text(pCari)});
}

// Tutar, IadeTutar, Iskonto, KdvTutar and TopTutar are five doubles side by side, followed by a
// bool and an int. C++ converts silently between these types, so a call with two of them exchanged
// still compiles.
bool TServerMethods1Client::SetPrint(QString Tip, QString HareketNo, QString Tarih, QString CariNo, QString Pb,
                                     QString Aciklama, double Tutar, double IadeTutar, double Iskonto,
                                     double KdvTutar, double TopTutar, bool FaturaKayit, int EskiBakiye)
{
    // The factory chosen for each value fixes the type that is sent: real for the five amounts,
    // boolean for FaturaKayit, integer for EskiBakiye. They have to agree with the table row,
    // which the compiler does not compare.
    return run<bool>(QStringLiteral("SetPrint"), {DsParam::text(Tip), DsParam::text(HareketNo),
                     DsParam::text(Tarih), DsParam::text(CariNo), DsParam::text(Pb), DsParam::text(Aciklama),
                     DsParam::real(Tutar), DsParam::real(IadeTutar), DsParam::real(Iskonto), DsParam::real(KdvTutar),
                     DsParam::real(TopTutar), DsParam::boolean(FaturaKayit), DsParam::integer(EskiBakiye)});
}

// Takes only Tutar and TopTutar of the five amounts in SetPrint, and neither Tarih nor Aciklama.
// The reply is a text instead of a bool.
QString TServerMethods1Client::SetPrintUpload(QString Tip, QString HareketNo, QString CariNo, QString Pb,
                                              double Tutar, double TopTutar)
{
    return run<QString>(QStringLiteral("SetPrintUpload"), {DsParam::text(Tip),
                        DsParam::text(HareketNo), DsParam::text(CariNo), DsParam::text(Pb), DsParam::real(Tutar),
                        DsParam::real(TopTutar)});
}

// EFatura and EDefter are ints and not bools, so values other than 0 and 1 can be passed and are
// sent unchanged.
bool TServerMethods1Client::SetPrintTeklif(DsStrings Baslik, DsStrings AltToplam, DsStrings NetToplam,
                                           DsStringLists Detay, int EFatura, int EDefter)
{
    // Detay is the one argument in this class packed with stringLists, a name one letter away from
    // the stringList used for the three before it.
    return run<bool>(QStringLiteral("SetPrintTeklif"), {DsParam::stringList(Baslik),
                     DsParam::stringList(AltToplam), DsParam::stringList(NetToplam), DsParam::stringLists(Detay),
                     DsParam::integer(EFatura), DsParam::integer(EDefter)});
}

// The Set prefix does not mean a status reply: a DsStrings comes back, as from ReadDepo.
DsStrings TServerMethods1Client::SetBarkod(QString BarkodNo)
{
    return run<DsStrings>(QStringLiteral("SetBarkod"), {DsParam::text(BarkodNo)});
}

// The reply is a list of string lists, so it can hold several entries or none. ReadCariUnvan is
// the call that gives a single text.
DsStringLists TServerMethods1Client::GetCariUnvan(QString Cari)
{
    return run<DsStringLists>(QStringLiteral("GetCariUnvan"), {DsParam::text(Cari)});
}

// An empty text is returned like any other reply and not turned into an error, so the caller has
// to test for it.
QString TServerMethods1Client::GetCariNo(QString Cari)
{
    return run<QString>(QStringLiteral("GetCariNo"), {DsParam::text(Cari)});
}

// Tip and pTip are two separate arguments: Tip is an int and goes first, pTip is a text and goes
// last.
DsStrings TServerMethods1Client::SetBasKayitOku(int Tip, QString HareketNo, QString pTip)
{
    return run<DsStrings>(QStringLiteral("SetBasKayitOku"), {DsParam::integer(Tip),
                          DsParam::text(HareketNo), DsParam::text(pTip)});
}

// Takes the HareketNo and pTip of SetBasKayitOku but not its int Tip, and returns a list of string
// lists instead of one list. Neither function calls the other, so reading both parts takes two
// calls.
DsStringLists TServerMethods1Client::SetDetKayitOku(QString HareketNo, QString pTip)
{
    return run<DsStringLists>(QStringLiteral("SetDetKayitOku"), {DsParam::text(HareketNo),
                              DsParam::text(pTip)});
}

// Takes a single text, unlike SetFiyatListesi, which has three arguments and the same reply type.
DsStringLists TServerMethods1Client::GetFiyatListesi(QString Value)
{
    return run<DsStringLists>(QStringLiteral("GetFiyatListesi"), {DsParam::text(Value)});
}

// Model is a string list here, whereas ReadModel and GetModelUnvan take one text, so several can
// go out in one call. The reply is not matched against the entries of Model.
DsStringLists TServerMethods1Client::SetFiyatListesi(DsStrings Model, QString ListeNo, QString Pb)
{
    return run<DsStringLists>(QStringLiteral("SetFiyatListesi"), {DsParam::stringList(Model),
                              DsParam::text(ListeNo), DsParam::text(Pb)});
}

// Four texts in the order Tip, Deger, Pb, Depo. Tip is only forwarded; nothing here branches on
// its value.
DsStringLists TServerMethods1Client::GetTopluUrun(QString Tip, QString Deger, QString Pb, QString Depo)
{
    return run<DsStringLists>(QStringLiteral("GetTopluUrun"), {DsParam::text(Tip),
                              DsParam::text(Deger), DsParam::text(Pb), DsParam::text(Depo)});
}

// The Barkod is one text. To look up a list of them, the caller makes one call for each.
QString TServerMethods1Client::GetModelKod(QString Barkod)
{
    return run<QString>(QStringLiteral("GetModelKod"), {DsParam::text(Barkod)});
}

// The only method here whose reply is a double, so a fraction can come back, unlike the int of
// GetAsortiAdet. The argument depokod goes before stokkod.
double TServerMethods1Client::GetStokAdet(QString depokod, QString stokkod)
{
    return run<double>(QStringLiteral("GetStokAdet"), {DsParam::text(depokod),
                       DsParam::text(stokkod)});
}

// Code written for ReadDepo or ReadCari needs one more level of indexing here, because the reply
// is a list of string lists.
DsStringLists TServerMethods1Client::ReadModel(QString Model)
{
    return run<DsStringLists>(QStringLiteral("ReadModel"), {DsParam::text(Model)});
}

// Only texts are sent: pDosya is passed on as a string and no file is opened here. The three pSent
// arguments are texts too, so a bool or a number has to be converted by the caller first.
QString TServerMethods1Client::ServerUpload(QString pDosya, QString pFirma, QString pDonem, QString pSentZip,
                                            QString pSentDel, QString pSentMail)
{
    return run<QString>(QStringLiteral("ServerUpload"), {DsParam::text(pDosya),
                        DsParam::text(pFirma), DsParam::text(pDonem), DsParam::text(pSentZip), DsParam::text(pSentDel),
                        DsParam::text(pSentMail)});
}

// Source and Dest are handed to the server method; this function neither downloads nor writes
// anything itself. The capital L in the name is part of the command text.
QString TServerMethods1Client::DownLoadInternetFile(QString Source, QString Dest)
{
    return run<QString>(QStringLiteral("DownLoadInternetFile"), {DsParam::text(Source),
                        DsParam::text(Dest)});
}

// Tarih1 and Tarih2 are passed as QDateTime values, unlike the text Trh1 of SetSatis. They are
// neither ordered nor rounded here: a time of day in Tarih2 is passed along, and a Tarih1 later
// than Tarih2 is not corrected.
DsStringLists TServerMethods1Client::GetSatis(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<DsStringLists>(QStringLiteral("GetSatis"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// Adds Depo after the three arguments of GetSatis, and GetSatisCariModel adds Cari after that, so
// the three calls share the same beginning.
DsStringLists TServerMethods1Client::GetSatisCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo)
{
    return run<DsStringLists>(QStringLiteral("GetSatisCari"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb), DsParam::text(Depo)});
}

// The order is Pb, Depo, Cari, while SetSatis has Depo, Cari, Pb. All are texts, so an order
// copied from there would compile.
DsStringLists TServerMethods1Client::GetSatisCariModel(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo,
                                                       QString Cari)
{
    return run<DsStringLists>(QStringLiteral("GetSatisCariModel"),
                              {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb),
                              DsParam::text(Depo), DsParam::text(Cari)});
}

// Has the arguments and reply type of GetSatis but its own slot in m_komutlar, so alternating
// between the two does not prepare either again.
DsStringLists TServerMethods1Client::GetSatisIade(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<DsStringLists>(QStringLiteral("GetSatisIade"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// The signature equals that of GetSatisCari, so a caller can choose between the two through one
// member function pointer.
DsStringLists TServerMethods1Client::GetSatisIadeCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo)
{
    return run<DsStringLists>(QStringLiteral("GetSatisIadeCari"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb), DsParam::text(Depo)});
}

// Five arguments in the order of GetSatisCariModel. The compiler keeps the dates and the texts
// apart, but not Pb, Depo and Cari from each other.
DsStringLists TServerMethods1Client::GetSatisIadeCariModel(QDateTime Tarih1, QDateTime Tarih2, QString Pb,
                                                           QString Depo, QString Cari)
{
    return run<DsStringLists>(QStringLiteral("GetSatisIadeCariModel"),
                              {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb),
                              DsParam::text(Depo), DsParam::text(Cari)});
}

// Takes no model in spite of its name: the date range and Pb are the whole input. ReadModel is the
// call with a Model argument.
DsStringLists TServerMethods1Client::GetModel(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<DsStringLists>(QStringLiteral("GetModel"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// The pairs for Kasa, Cek, KK and Banka are built alike: the short name takes the date range and
// Pb, and the name ending in Cari takes one more text at the end.
DsStringLists TServerMethods1Client::GetFinansKasa(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<DsStringLists>(QStringLiteral("GetFinansKasa"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// The name ends in Cari but there is no Cari argument: the fourth text is Kasa, where GetSatisCari
// has Depo.
DsStringLists TServerMethods1Client::GetFinansKasaCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Kasa)
{
    return run<DsStringLists>(QStringLiteral("GetFinansKasaCari"),
                              {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb),
                              DsParam::text(Kasa)});
}

// An empty list is an ordinary result and is returned without any notice, so the caller decides
// how to show a range with no entries.
DsStringLists TServerMethods1Client::GetFinansCek(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<DsStringLists>(QStringLiteral("GetFinansCek"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// Cek is the fourth argument and a text; a number has to be converted by the caller.
DsStringLists TServerMethods1Client::GetFinansCekCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Cek)
{
    return run<DsStringLists>(QStringLiteral("GetFinansCekCari"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb), DsParam::text(Cek)});
}

// The name has a capital KK, while the parameter of GetFinansKKCari is spelled Kk. Only the name
// enters the command text; the parameter name appears in the table alone.
DsStringLists TServerMethods1Client::GetFinansKK(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<DsStringLists>(QStringLiteral("GetFinansKK"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// Its types are those of GetFinansCekCari, and so is its reply. A wrong literal here would
// therefore still compile and run the other method.
DsStringLists TServerMethods1Client::GetFinansKKCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Kk)
{
    return run<DsStringLists>(QStringLiteral("GetFinansKKCari"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb), DsParam::text(Kk)});
}

// The prepared command is kept between calls but the reply is not, so asking twice for the same
// range executes twice.
DsStringLists TServerMethods1Client::GetFinansBanka(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<DsStringLists>(QStringLiteral("GetFinansBanka"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// Calls for different values of Banka need no reset in between, because the whole argument list is
// given to execute each time.
DsStringLists TServerMethods1Client::GetFinansBankaCari(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Banka)
{
    return run<DsStringLists>(QStringLiteral("GetFinansBankaCari"),
                              {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb),
                              DsParam::text(Banka)});
}

// Like GetGunSonu it takes only the date range and Pb; this class has no Cari variant of either
// with a further text.
DsStringLists TServerMethods1Client::GetAnaliz(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<DsStringLists>(QStringLiteral("GetAnaliz"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// Both dates have to be given even for a single day, since neither is filled in from the other.
DsStringLists TServerMethods1Client::GetGunSonu(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<DsStringLists>(QStringLiteral("GetGunSonu"), {DsParam::dateTime(Tarih1),
                              DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// Value is a general name shared with GetBase64, GetWebSite, GetDepo and others. It tells nothing
// about the content, and nothing here restricts it.
QString TServerMethods1Client::GetFirma(QString Value)
{
    return run<QString>(QStringLiteral("GetFirma"), {DsParam::text(Value)});
}

// The reply is returned as it came, without a check that it has the form of a web address.
QString TServerMethods1Client::GetWebSite(QString Value)
{
    return run<QString>(QStringLiteral("GetWebSite"), {DsParam::text(Value)});
}

// MKod and VNo are both required, as there is no overload for one of them. MKod goes first.
DsStringLists TServerMethods1Client::GetCustomer(QString MKod, QString VNo)
{
    return run<DsStringLists>(QStringLiteral("GetCustomer"), {DsParam::text(MKod),
                              DsParam::text(VNo)});
}

// The name suggests a code, but the reply is a bool.
bool TServerMethods1Client::GetCustomerKod(QString VNo)
{
    return run<bool>(QStringLiteral("GetCustomerKod"), {DsParam::text(VNo)});
}

// One text comes back unsplit. If it holds several values, separating them is left to the caller.
QString TServerMethods1Client::GetCustomerTip(QString Value)
{
    return run<QString>(QStringLiteral("GetCustomerTip"), {DsParam::text(Value)});
}

// Ten texts in a row, so no mistake in their order is caught by the compiler. Take care with Semt,
// iL and Ulke, and with VergiNo, which goes before VergiDaire.
QString TServerMethods1Client::SetYeniCari(QString Unvan, QString Yetkili, QString Adres, QString Semt, QString iL,
                                           QString Ulke, QString VergiNo, QString VergiDaire, QString Cep,
                                           QString eMail)
{
    // No field is trimmed or tested for being empty before it is sent, so required fields have to
    // be checked before the call.
    return run<QString>(QStringLiteral("SetYeniCari"), {DsParam::text(Unvan),
                        DsParam::text(Yetkili), DsParam::text(Adres), DsParam::text(Semt), DsParam::text(iL),
                        DsParam::text(Ulke), DsParam::text(VergiNo), DsParam::text(VergiDaire), DsParam::text(Cep),
                        DsParam::text(eMail)});
}

// The mixed case of iLUlke is the same in the function name, the table row and the literal.
// Changing it in the literal alone would ask for a different command text.
DsStringLists TServerMethods1Client::GetCustomeriLUlke(QString Value)
{
    return run<DsStringLists>(QStringLiteral("GetCustomeriLUlke"), {DsParam::text(Value)});
}

// Takes the same VNo as GetCustomerKod but returns a list of string lists, so the result cannot be
// tested like a bool.
DsStringLists TServerMethods1Client::GetCustomerControl(QString VNo)
{
    return run<DsStringLists>(QStringLiteral("GetCustomerControl"), {DsParam::text(VNo)});
}

// Lacks the Aciklama of SetSatisIade, so the four lists follow directly after Pb, as arguments six
// to nine. This class has no matching Upd call.
QString TServerMethods1Client::SetSiparis(QString Kullanici, QString Trh1, QString Depo, QString Cari, QString Pb,
                                          DsStrings Barkod, DsStrings Miktar, DsStrings Fiyat, DsStrings Tutar)
{
    return run<QString>(QStringLiteral("SetSiparis"), {DsParam::text(Kullanici),
                        DsParam::text(Trh1), DsParam::text(Depo), DsParam::text(Cari), DsParam::text(Pb),
                        DsParam::stringList(Barkod), DsParam::stringList(Miktar), DsParam::stringList(Fiyat),
                        DsParam::stringList(Tutar)});
}

// Begins with the three arguments of SetBasKayitOku and adds pCari and pDepo. Here pCari goes
// first, whereas SetSiparis has Depo before Cari.
DsStrings TServerMethods1Client::SetBasSiparisKayitOku(int Tip, QString HareketNo, QString pTip, QString pCari,
                                                       QString pDepo)
{
    return run<DsStrings>(QStringLiteral("SetBasSiparisKayitOku"),
                          {DsParam::integer(Tip), DsParam::text(HareketNo), DsParam::text(pTip), DsParam::text(pCari),
                          DsParam::text(pDepo)});
}

// Has neither pCari nor pDepo, unlike SetBasSiparisKayitOku, so HareketNo and pTip alone have to
// identify what is read.
DsStringLists TServerMethods1Client::SetDetSiparisKayitOku(QString HareketNo, QString pTip)
{
    return run<DsStringLists>(QStringLiteral("SetDetSiparisKayitOku"),
                              {DsParam::text(HareketNo), DsParam::text(pTip)});
}

// Gives one text, where ReadDepo gives a DsStrings; the two are separate server methods.
QString TServerMethods1Client::GetDepo(QString Value)
{
    return run<QString>(QStringLiteral("GetDepo"), {DsParam::text(Value)});
}

// The dates are texts here and come last, whereas GetSatis takes QDateTime values first. No format
// is applied, so the caller has to write them the way the server reads them.
DsStringLists TServerMethods1Client::GetCustomerAlislar(QString pCari, QString pPB, QString pTarih1, QString pTarih2)
{
    return run<DsStringLists>(QStringLiteral("GetCustomerAlislar"), {DsParam::text(pCari),
                              DsParam::text(pPB), DsParam::text(pTarih1), DsParam::text(pTarih2)});
}

// Shares the order pCari, pPB, pTarih1, pTarih2 with GetCustomerAlislar. As all four are texts,
// dates put first would compile.
DsStringLists TServerMethods1Client::GetCustomerOdemeler(QString pCari, QString pPB, QString pTarih1, QString pTarih2)
{
    return run<DsStringLists>(QStringLiteral("GetCustomerOdemeler"), {DsParam::text(pCari),
                              DsParam::text(pPB), DsParam::text(pTarih1), DsParam::text(pTarih2)});
}

// Agrees with GetGirisModel in argument and reply type, but nothing here says that the inner lists
// have the same layout.
DsStringLists TServerMethods1Client::GetCustomerTumModel(QString pKategori)
{
    return run<DsStringLists>(QStringLiteral("GetCustomerTumModel"),
                              {DsParam::text(pKategori)});
}

// There is no paging: the whole reply is received and converted before the function returns, which
// matters for a pKategori with many entries.
DsStringLists TServerMethods1Client::GetGirisModel(QString pKategori)
{
    return run<DsStringLists>(QStringLiteral("GetGirisModel"), {DsParam::text(pKategori)});
}

// Takes one pModel at a time, so details for many models in a loop mean one execution each, one
// after another.
DsStringLists TServerMethods1Client::GetGirisModelDetay(QString pModel, QString pPB)
{
    return run<DsStringLists>(QStringLiteral("GetGirisModelDetay"), {DsParam::text(pModel),
                              DsParam::text(pPB)});
}

// GetGirisKategori, GetGirisModel and GetGirisModelDetay can be called in any order on this side,
// because each sends all of its input and the client remembers none of it.
DsStringLists TServerMethods1Client::GetGirisKategori(QString Value)
{
    return run<DsStringLists>(QStringLiteral("GetGirisKategori"), {DsParam::text(Value)});
}

// The text is the whole reply. That no match was found can only be told from the text itself, or
// from an exception.
QString TServerMethods1Client::GetBarkod(QString pKod, QString pRenk)
{
    return run<QString>(QStringLiteral("GetBarkod"), {DsParam::text(pKod), DsParam::text(pRenk)});
}

// One of three calls that reply with an int, next to GetCariIskonto and GetKdvOran.
int TServerMethods1Client::GetAsortiAdet(QString pAsorti)
{
    return run<int>(QStringLiteral("GetAsortiAdet"), {DsParam::text(pAsorti)});
}

// pHareket is an int, while HareketNo is a text in SetPrint and the Upd calls, so a number held as
// text has to be converted first. Seven texts follow, whose order the compiler cannot check.
QString TServerMethods1Client::SmsGonder(int pHareket, QString pNo, QString pToken, QString pWeb, QString pKNo,
                                         QString pKAdi, QString pKSifre, QString pBaslik)
{
    return run<QString>(QStringLiteral("SmsGonder"), {DsParam::integer(pHareket), DsParam::text(pNo),
                        DsParam::text(pToken), DsParam::text(pWeb), DsParam::text(pKNo), DsParam::text(pKAdi),
                        DsParam::text(pKSifre), DsParam::text(pBaslik)});
}

// No HTTP request is built here: url and xmlstring are arguments of a server method that is itself
// called POST, in capitals in the command text too.
QString TServerMethods1Client::POST(QString url, QString xmlstring)
{
    return run<QString>(QStringLiteral("POST"), {DsParam::text(url), DsParam::text(xmlstring)});
}

// The first of the IosJson twins. GetSatis through GetGunSonu each have one with the same
// arguments, which replies with a single text instead of a list of string lists. The text is not
// parsed here.
QString TServerMethods1Client::GetSatisIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<QString>(QStringLiteral("GetSatisIosJson"), {DsParam::dateTime(Tarih1),
                        DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// The suffix is part of the map key, so this command is kept beside that of GetSatisCari and
// prepared separately.
QString TServerMethods1Client::GetSatisCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo)
{
    return run<QString>(QStringLiteral("GetSatisCariIosJson"), {DsParam::dateTime(Tarih1),
                        DsParam::dateTime(Tarih2), DsParam::text(Pb), DsParam::text(Depo)});
}

// Repeats the argument list of GetSatisCariModel instead of sharing it, so a change to one of the
// two has to be made in the other by hand.
QString TServerMethods1Client::GetSatisCariModelIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo,
                                                        QString Cari)
{
    return run<QString>(QStringLiteral("GetSatisCariModelIosJson"),
                        {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb), DsParam::text(Depo),
                        DsParam::text(Cari)});
}

// An empty text is not replaced by an empty JSON value, so test for it before parsing.
QString TServerMethods1Client::GetSatisIadeIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<QString>(QStringLiteral("GetSatisIadeIosJson"), {DsParam::dateTime(Tarih1),
                        DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// The dates stay QDateTime values in the twins as well. Only the form of the reply changes, so the
// caller has no date to format.
QString TServerMethods1Client::GetSatisIadeCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Depo)
{
    return run<QString>(QStringLiteral("GetSatisIadeCariIosJson"),
                        {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb), DsParam::text(Depo)});
}

// Differs from GetSatisCariModelIosJson only by the Iade in the literal; the signatures are the
// same.
QString TServerMethods1Client::GetSatisIadeCariModelIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb,
                                                            QString Depo, QString Cari)
{
    return run<QString>(QStringLiteral("GetSatisIadeCariModelIosJson"),
                        {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb), DsParam::text(Depo),
                        DsParam::text(Cari)});
}

// Like GetModel it takes no model. GetModelMaliyetIosJson is the opposite case, with a pKod and no
// dates.
QString TServerMethods1Client::GetModelIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<QString>(QStringLiteral("GetModelIosJson"), {DsParam::dateTime(Tarih1),
                        DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// The reply is a QString. A caller that parses it with QJsonDocument has to convert it with toUtf8
// first, because fromJson takes bytes.
QString TServerMethods1Client::GetFinansKasaIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<QString>(QStringLiteral("GetFinansKasaIosJson"),
                        {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// Kasa stays last, so a caller can switch between this and GetFinansKasaCari without rearranging
// its arguments.
QString TServerMethods1Client::GetFinansKasaCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Kasa)
{
    return run<QString>(QStringLiteral("GetFinansKasaCariIosJson"),
                        {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb), DsParam::text(Kasa)});
}

// Does not convert the reply of GetFinansCek: a separate server method is asked for the text.
QString TServerMethods1Client::GetFinansCekIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<QString>(QStringLiteral("GetFinansCekIosJson"), {DsParam::dateTime(Tarih1),
                        DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// Two dates and two texts: a date in the place of a text does not compile, but Pb and Cek
// exchanged do.
QString TServerMethods1Client::GetFinansCekCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Cek)
{
    return run<QString>(QStringLiteral("GetFinansCekCariIosJson"),
                        {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb), DsParam::text(Cek)});
}

// An invalid QDateTime, such as a default constructed one, is not held back here, so call isValid
// beforehand where a date may be missing.
QString TServerMethods1Client::GetFinansKKIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<QString>(QStringLiteral("GetFinansKKIosJson"), {DsParam::dateTime(Tarih1),
                        DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// Having called GetFinansKKIosJson does not help this call: its own first use prepares its own
// command.
QString TServerMethods1Client::GetFinansKKCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb, QString Kk)
{
    return run<QString>(QStringLiteral("GetFinansKKCariIosJson"),
                        {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb), DsParam::text(Kk)});
}

// No conversion between local time and UTC is made before the two values are handed to DsParam.
QString TServerMethods1Client::GetFinansBankaIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<QString>(QStringLiteral("GetFinansBankaIosJson"),
                        {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// The list given to run may have any length, so leaving Banka out of it would still compile. The
// number of arguments has to be compared with the table row by eye.
QString TServerMethods1Client::GetFinansBankaCariIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb,
                                                         QString Banka)
{
    return run<QString>(QStringLiteral("GetFinansBankaCariIosJson"),
                        {DsParam::dateTime(Tarih1), DsParam::dateTime(Tarih2), DsParam::text(Pb),
                        DsParam::text(Banka)});
}

// The type given to run has to fit both the function's return type and the result type in the
// table row. The compiler checks only the first of these.
QString TServerMethods1Client::GetAnalizIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<QString>(QStringLiteral("GetAnalizIosJson"), {DsParam::dateTime(Tarih1),
                        DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// Last of the twins with a date range. The IosJson calls further down take only texts.
QString TServerMethods1Client::GetGunSonuIosJson(QDateTime Tarih1, QDateTime Tarih2, QString Pb)
{
    return run<QString>(QStringLiteral("GetGunSonuIosJson"), {DsParam::dateTime(Tarih1),
                        DsParam::dateTime(Tarih2), DsParam::text(Pb)});
}

// pBakiye1 and pBakiye2 are texts, unlike the double amounts of SetPrint. The caller chooses the
// number format, so use one fixed format instead of that of the user's locale.
QString TServerMethods1Client::GetCariMizanIosJson(QString pMS, QString pRF, QString pPB, QString pTip,
                                                   QString pBakiye1, QString pBakiye2)
{
    return run<QString>(QStringLiteral("GetCariMizanIosJson"), {DsParam::text(pMS),
                        DsParam::text(pRF), DsParam::text(pPB), DsParam::text(pTip), DsParam::text(pBakiye1),
                        DsParam::text(pBakiye2)});
}

// pTip goes before pPB here, while GetCariMizanIosJson has pPB before pTip.
QString TServerMethods1Client::GetModelMaliyetIosJson(QString pKod, QString pTip, QString pPB)
{
    return run<QString>(QStringLiteral("GetModelMaliyetIosJson"), {DsParam::text(pKod),
                        DsParam::text(pTip), DsParam::text(pPB)});
}

// Takes the same six texts in the same order as ServerUpload. The suffix is IOS in capitals and
// not IosJson, so a name put together from the usual suffix would miss it.
QString TServerMethods1Client::ServerUploadIOS(QString pDosya, QString pFirma, QString pDonem, QString pSentZip,
                                               QString pSentDel, QString pSentMail)
{
    return run<QString>(QStringLiteral("ServerUploadIOS"), {DsParam::text(pDosya),
                        DsParam::text(pFirma), DsParam::text(pDonem), DsParam::text(pSentZip), DsParam::text(pSentDel),
                        DsParam::text(pSentMail)});
}

// The only method without arguments: the braces make an empty list, which matches the empty
// parameter list in the table.
QString TServerMethods1Client::JsonRequestUrl()
{
    return run<QString>(QStringLiteral("JsonRequestUrl"), {});
}

// Returns nothing, so the caller learns only that no exception was thrown. The lists pBaslik and
// pDeger are sent as given, without comparing their lengths.
void TServerMethods1Client::HatirlaticiKaydet(QString pUid, QString pForm, DsStrings pBaslik, DsStrings pDeger)
{
    run<void>(QStringLiteral("HatirlaticiKaydet"), {DsParam::text(pUid),
              DsParam::text(pForm), DsParam::stringList(pBaslik), DsParam::stringList(pDeger)});
}

// Has the same six texts as ServerUpload and ServerUploadIOS, but each of the three has its own
// row, literal and list, so a parameter added to one does not reach the others.
QString TServerMethods1Client::ServerUploadHatirla(QString pDosya, QString pFirma, QString pDonem, QString pSentZip,
                                                   QString pSentDel, QString pSentMail)
{
    return run<QString>(QStringLiteral("ServerUploadHatirla"), {DsParam::text(pDosya),
                        DsParam::text(pFirma), DsParam::text(pDonem), DsParam::text(pSentZip), DsParam::text(pSentDel),
                        DsParam::text(pSentMail)});
}

// List is only in the name: the reply is one QString, and taking it apart is up to the caller.
QString TServerMethods1Client::GetModelKodUnvanList(QString pKartNo)
{
    return run<QString>(QStringLiteral("GetModelKodUnvanList"), {DsParam::text(pKartNo)});
}

// Takes the two texts of GetUsers and an ordinary int at the end. It does not go through GetUsers,
// so a change there has no effect here.
QString TServerMethods1Client::GetUsersInfinity(QString Kadi, QString Parola, int Infinity)
{
    return run<QString>(QStringLiteral("GetUsersInfinity"), {DsParam::text(Kadi),
                        DsParam::text(Parola), DsParam::integer(Infinity)});
}

// The reply is not remembered, so code that needs it repeatedly should keep the text itself.
QString TServerMethods1Client::GetCariKartTip(QString pTip)
{
    return run<QString>(QStringLiteral("GetCariKartTip"), {DsParam::text(pTip)});
}

// Not a twin of GetBarkod, which takes pKod and pRenk. The single BarkodNo is the argument of
// SetBarkod.
QString TServerMethods1Client::GetBarkodIosJson(QString BarkodNo)
{
    return run<QString>(QStringLiteral("GetBarkodIosJson"), {DsParam::text(BarkodNo)});
}

// The argument is called pBarkod here and BarkodNo in GetSeriBarkodIosJson. That shows only in the
// table, since the list sent is positional.
QString TServerMethods1Client::GetBarkodSeriAdetIosJson(QString pBarkod)
{
    return run<QString>(QStringLiteral("GetBarkodSeriAdetIosJson"),
                        {DsParam::text(pBarkod)});
}

// pGuidId goes first, as in the other IosJson calls that have one. No wrapper stores it, so the
// caller has to supply it each time.
QString TServerMethods1Client::GetStokBulIosJson(QString pGuidId, QString pBarkod)
{
    return run<QString>(QStringLiteral("GetStokBulIosJson"), {DsParam::text(pGuidId),
                        DsParam::text(pBarkod)});
}

// Takes no pGuidId, unlike GetStokBulIosJson and GetCariBulIosJson, so the three cannot be called
// through one common signature.
QString TServerMethods1Client::GetDepoBulIosJson(QString pBarkod)
{
    return run<QString>(QStringLiteral("GetDepoBulIosJson"), {DsParam::text(pBarkod)});
}

// The second argument is named pBarkod although the method name speaks of Cari. Exchanging it with
// pGuidId would compile.
QString TServerMethods1Client::GetCariBulIosJson(QString pGuidId, QString pBarkod)
{
    return run<QString>(QStringLiteral("GetCariBulIosJson"), {DsParam::text(pGuidId),
                        DsParam::text(pBarkod)});
}

// Three texts, where SetSatis takes fourteen arguments. Baslik and Detay have to arrive complete,
// because nothing is assembled or escaped here.
QString TServerMethods1Client::SetSatisIosJson(QString Kullanici, QString Baslik, QString Detay)
{
    return run<QString>(QStringLiteral("SetSatisIosJson"), {DsParam::text(Kullanici),
                        DsParam::text(Baslik), DsParam::text(Detay)});
}

// Takes the same single Value as GetFiyatListesi and replies with one text instead of a list of
// string lists.
QString TServerMethods1Client::GetFiyatListesiIosJson(QString Value)
{
    return run<QString>(QStringLiteral("GetFiyatListesiIosJson"),
                        {DsParam::text(Value)});
}

// Liste and Model are single texts here, though SetSatis has a string list called Liste and
// SetFiyatListesi one called Model.
QString TServerMethods1Client::GetFiyatIosJson(QString Liste, QString Model, QString Pb)
{
    return run<QString>(QStringLiteral("GetFiyatIosJson"), {DsParam::text(Liste),
                        DsParam::text(Model), DsParam::text(Pb)});
}

// Cutting off the suffix does not lead to a list version: this class has SetSatisIade but no
// SetIade.
QString TServerMethods1Client::SetIadeIosJson(QString Kullanici, QString Baslik, QString Detay)
{
    return run<QString>(QStringLiteral("SetIadeIosJson"), {DsParam::text(Kullanici),
                        DsParam::text(Baslik), DsParam::text(Detay)});
}

// All three texts are sent whatever Tip holds, so Barkod and Renk need a value, if only an empty
// one, in each call.
QString TServerMethods1Client::GetBilgiIosJson(QString Tip, QString Barkod, QString Renk)
{
    return run<QString>(QStringLiteral("GetBilgiIosJson"), {DsParam::text(Tip),
                        DsParam::text(Barkod), DsParam::text(Renk)});
}

// Needs no earlier GetBilgiIosJson on this client, because Kod is its whole input.
QString TServerMethods1Client::GetBilgiDetayIosJson(QString Kod)
{
    return run<QString>(QStringLiteral("GetBilgiDetayIosJson"), {DsParam::text(Kod)});
}

// The suffix does not describe the reply: this one gives a bool, while DownLoadInternetFile
// without the suffix gives a text.
bool TServerMethods1Client::DownLoadInternetFileIosJson(QString Source, QString Dest)
{
    return run<bool>(QStringLiteral("DownLoadInternetFileIosJson"),
                     {DsParam::text(Source), DsParam::text(Dest)});
}

// This call, GetAsortiBarkodIosJson and GetSeriBarkodIosJson each take one BarkodNo and return one
// text, so only the literal tells them apart.
QString TServerMethods1Client::GetBarkodRenkIosJson(QString BarkodNo)
{
    return run<QString>(QStringLiteral("GetBarkodRenkIosJson"),
                        {DsParam::text(BarkodNo)});
}

// BarkodNo is a text, so a leading zero, as in "0123", is not lost as it would be in a number.
QString TServerMethods1Client::GetAsortiBarkodIosJson(QString BarkodNo)
{
    return run<QString>(QStringLiteral("GetAsortiBarkodIosJson"),
                        {DsParam::text(BarkodNo)});
}

// Seri stands before Barkod in this name and after it in GetBarkodSeriAdetIosJson, which is
// another method.
QString TServerMethods1Client::GetSeriBarkodIosJson(QString BarkodNo)
{
    return run<QString>(QStringLiteral("GetSeriBarkodIosJson"),
                        {DsParam::text(BarkodNo)});
}

// Hatirla stands before the suffix IosJson and not after it. The reply is a bool, as from
// DownLoadInternetFileIosJson.
bool TServerMethods1Client::DownLoadInternetFileHatirlaIosJson(QString Source, QString Dest)
{
    return run<bool>(QStringLiteral("DownLoadInternetFileHatirlaIosJson"),
                     {DsParam::text(Source), DsParam::text(Dest)});
}

// Shares Kullanici, Baslik and Detay with SetSatisIosJson and SetIadeIosJson, so calling the wrong
// one of the three would compile with the same arguments.
QString TServerMethods1Client::SetNakilIosJson(QString Kullanici, QString Baslik, QString Detay)
{
    return run<QString>(QStringLiteral("SetNakilIosJson"), {DsParam::text(Kullanici),
                        DsParam::text(Baslik), DsParam::text(Detay)});
}

// The question goes to the server method and the local disk is not looked at, so QFile::exists
// would be no substitute. It is the one method name that starts with a small letter.
bool TServerMethods1Client::isFileExists(QString fname)
{
    return run<bool>(QStringLiteral("isFileExists"), {DsParam::text(fname)});
}

// Has no Get prefix, although it returns a text like the Get calls. The order is Tip, Cari, Model.
QString TServerMethods1Client::EskiFiyatlarIosJson(QString Tip, QString Cari, QString Model)
{
    return run<QString>(QStringLiteral("EskiFiyatlarIosJson"), {DsParam::text(Tip),
                        DsParam::text(Cari), DsParam::text(Model)});
}

// The reply is an int, while SetPrint takes Iskonto as a double; passing the value on there widens
// it without loss.
int TServerMethods1Client::GetCariIskonto(QString Kebir, QString KartNo)
{
    return run<int>(QStringLiteral("GetCariIskonto"), {DsParam::text(Kebir),
                    DsParam::text(KartNo)});
}

// The reply is a whole number. Convert it to double before dividing, because in ints 18 / 100
// gives 0.
int TServerMethods1Client::GetKdvOran(QString Tip)
{
    return run<int>(QStringLiteral("GetKdvOran"), {DsParam::text(Tip)});
}

// Only a bool comes back, so a caller that has to tell the user a reason does not get one from
// this call.
bool TServerMethods1Client::GetFaturaKontrol(QString Tip, QString Hareket)
{
    return run<bool>(QStringLiteral("GetFaturaKontrol"), {DsParam::text(Tip),
                     DsParam::text(Hareket)});
}

// Shares its two arguments and its reply type with GetStIosJson; pGuidId goes first and Tip
// second.
QString TServerMethods1Client::GetUlkeIosJson(QString pGuidId, QString Tip)
{
    return run<QString>(QStringLiteral("GetUlkeIosJson"), {DsParam::text(pGuidId),
                        DsParam::text(Tip)});
}

// Takes Kullanici and not the Value of GetDepo, so the two are not interchangeable in spite of the
// suffix.
QString TServerMethods1Client::GetDepoIosJson(QString Kullanici)
{
    return run<QString>(QStringLiteral("GetDepoIosJson"), {DsParam::text(Kullanici)});
}

// The spelling Kioks is the same in the function name, the table row and the literal. Changing
// only the literal would ask for another command text. The reply is a text and is not turned into
// an image here.
QString TServerMethods1Client::GetKioksResimIosJson(QString ModelKod)
{
    return run<QString>(QStringLiteral("GetKioksResimIosJson"),
                        {DsParam::text(ModelKod)});
}

// Nothing comes back, so a refusal by the server shows here only if execute throws.
void TServerMethods1Client::GirisIdEkle(QString GuidId)
{
    run<void>(QStringLiteral("GirisIdEkle"), {DsParam::text(GuidId)});
}

// The entries are strings, so the caller converts any number it needs and tests the size before
// indexing.
DsStrings TServerMethods1Client::GetCariBakiye(QString CariNo, QString Pb)
{
    return run<DsStrings>(QStringLiteral("GetCariBakiye"), {DsParam::text(CariNo),
                          DsParam::text(Pb)});
}

// Not just GetCariBakiye with another reply: pGuidId is put in front, so CariNo moves to second
// place and Pb to third.
QString TServerMethods1Client::GetCariBakiyeIosJson(QString pGuidId, QString CariNo, QString Pb)
{
    return run<QString>(QStringLiteral("GetCariBakiyeIosJson"), {DsParam::text(pGuidId),
                        DsParam::text(CariNo), DsParam::text(Pb)});
}

// Tip is forwarded without a check, so an unknown value is noticed by the server at the earliest.
QString TServerMethods1Client::GetStIosJson(QString pGuidId, QString Tip)
{
    return run<QString>(QStringLiteral("GetStIosJson"), {DsParam::text(pGuidId),
                        DsParam::text(Tip)});
}

// The reply is a QString and not image bytes. Any decoding or loading is left to the caller.
QString TServerMethods1Client::GetWebResim(QString pKod)
{
    return run<QString>(QStringLiteral("GetWebResim"), {DsParam::text(pKod)});
}

// The reply is a text and not a bool, so a condition has to look at its content.
QString TServerMethods1Client::VarMiDepo(QString pDepo)
{
    return run<QString>(QStringLiteral("VarMiDepo"), {DsParam::text(pDepo)});
}

// pId is a text, so a numeric id has to be converted by the caller, and it goes before pKullanici.
QString TServerMethods1Client::GetUserMobile(QString pId, QString pKullanici)
{
    return run<QString>(QStringLiteral("GetUserMobile"), {DsParam::text(pId),
                        DsParam::text(pKullanici)});
}

// pBaslik is one text here, though HatirlaticiKaydet has a string list of that name. The reply is
// not kept on the client, so each call asks the server afresh.
QString TServerMethods1Client::GetVarsayilan(QString pBaslik)
{
    return run<QString>(QStringLiteral("GetVarsayilan"), {DsParam::text(pBaslik)});
}

} // namespace talvo
