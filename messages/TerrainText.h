#pragma once
// The numbers of the terrain catalogue's texts, the one place they are
// named. The comment is the text's beginning.

#include <cstdint>

namespace varn {

enum class Terrain : std::int32_t {
  kOpenFilter = 1,          // "Üçgen (*.ucg) |*.ucg|Proje 5.0|*.kpd5"
  kOpenTitle = 2,           // "Sayısal Arazi Modelini Seçiniz"
  kNotInXyz = 3,            // "Numaralı nokta .XYZ dosyasında yok !!!"
  kNoUpnFile = 4,           // "Üçgen bilgilerinde Nirengi/Poligon kullanılmış olabilir..."
  kPickTriangle = 5,        // "(Çıkış=Esc)  Cursor la  Üçgeni Seçip ..."
  kRestoreAllQuestion = 6,  // "İptal edilmiş Bütün Üçgenler normal hale getirilecek..."
  kPickRegion = 7,          // "TEK KAPALI BÖLGE İPTAL > ..."
  kNoRegion = 8,            // "Hiç kapalı bölge yok !"
  kEdgeLengthLabel = 9,     // "İptal edilecek Üçgenlerin Min.Kenar Uzunluğu ? ..."
  kWorking = 11,            // "İşlem yapılıyor........"
  kMovePrompt = 12,         // "NOKTA KAYDIR > ..."
  kPlacePrompt = 13,        // " ,noktasının Yeni yerini belirleyip ENTER e basınız."
  kAddPrompt = 14,          // "Nokta Ekle > ..."
  kNotInsideNormal = 15,    // "Sadece İptal edilmemiş bir üçgen içine ..."
  kInterpolatePrompt = 16,  // "KOT INTERPOLASYONU > ..."
  kPointToChange = 17,      // "Kotu Değişecek Nok.No="
  kOldZ = 18,               // " ESKİ Z="
  kNewZ = 19,               // " YENİ Z="
  kYesNoKeys = 20,          // " (E,1,Ent/H,0,Esc) ?"
  kZeroQuestion = 21,       // "Projedeki kotu ( Z si) 0 olan tüm noktalar, ..."
  kCancelledInRing = 22,    // "KIRMIZI ÜÇGENLERİN KENARLARI DÜZELTİLEMEZ !!!"
  kBrokenTin = 23,          // "ÜÇGENLEME BOZULDU. ..."
  kNumbersLeftOver = 24,    // " İÇERDEKİ ÜÇGEN SAYISI OLUŞTURULANDAN FAZLA "
  kPickTinPoint = 25,       // " Üçgen noktası seçiniz.."
  kConfirmSwap = 26,        // " Üçgen kenarları değişecek. Onaylıyormusunuz ?"
  kLimitExceeded = 27,      // " KENARI DEĞİŞECEK ÜÇGEN SAYISI LİMİTİ AŞILIYOR !!!"
  kBadStart = 28,           // "Başlangıç  Z  Hatalı "
  kBadEnd = 29,             // "Bitiş  Z  Hatalı "
  kBadInterval = 30,        // "Münhani aralığı Hatalı !"
  kZeroInterval = 31,       // "Münhani aralığı 0 olamaz !"
  kBadLabelSpacing = 32,    // "Yazı Aralığı Hatalı ! "
  kBadLabelEvery = 33,      // "Kaç münhanide bir ..  Hatalı !"
  kBadLabelSize = 34,       // "Yazı Büyüklüğü  Hatalı !! "
  kControlLinesOn = 36,     // "Kontrol çizgilerini kapatınız !"
  kRunInterrupted = 37,     // "Münhani oluşturma işlemi kesildi...!"
  kNewPointsQuestion = 42,  // " Yeni Noktalar İlave Edildi. ..."
  kTinNotLoaded = 43,       // "Üçgen Yüklenemedi !"
  kExportQuestion = 44,     // "İptal edimiş üçgenlerde isteniyor mu ?"
  kTinFilter = 45,          // "Tin Formatı (*.tin)|*.tin|Tüm (*.*)|*.*"
  kBoundaryFilter = 46,     // "Sınır Dosyası (*.snr)|*.snr|Tüm (*.*)|*.*"
  kNoBoundary = 47,         // "Sınır Yüklenmemiş !"
  kGoOnQuestion = 48,       // "Devam Etmek İstiyor musunuz ?"
};

}  // namespace varn
