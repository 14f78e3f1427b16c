/*
 * Holds the terrain catalogue's texts in a table keyed by message number, and finds one for a
 * Terrain value by binary search. The table must stay in ascending key order, because Lookup's
 * lower_bound depends on that order; the keys here run from 1 to 48 without gaps. The views
 * returned point into string literals, so they stay valid for the whole run of the program. Some
 * texts begin or end with a blank because callers join them to names and numbers.
 */
#include <array>

#include "messages/CatalogueEntry.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

using catalogue::Entry;

// The terrain catalogue, complete.
constexpr std::array<Entry, 48> kEntries = {{
    {1, "Üçgen (*.ucg) |*.ucg|Proje 5.0|*.kpd5"},
    {2, "Sayısal Arazi Modelini Seçiniz"},
    {3, "Numaralı nokta .XYZ dosyasında yok !!!"},
    {4, "Üçgen bilgilerinde Nirengi/Poligon kullanılmış olabilir.UPN Uzantılı dosya bulunamadı! "},
    {5, "(Çıkış=Esc)  Cursor la  Üçgeni Seçip ,<ENTER> veya Mouse un sol tuşuna basınız.."},
    {6, "İptal edilmiş Bütün Üçgenler normal hale getirilecek. Onaylıyormusunuz ?"},
    {7, "TEK KAPALI BÖLGE İPTAL >  Bölgenin içinde bir yeri seçiniz.."},
    {8, "Hiç kapalı bölge yok !"},
    {9, "İptal edilecek Üçgenlerin Min.Kenar Uzunluğu ? (Negatif değer tersini yapar)"},
    {10, "VARN"},
    {11, "İşlem yapılıyor........"},
    {12, "NOKTA KAYDIR > Yeri değişecek noktayı seçiniz.."},
    {13, " ,noktasının Yeni yerini belirleyip ENTER e basınız."},
    {14, "Nokta Ekle >  Cursor ı istediğiniz yere getirip Enter e basınız..."},
    {15, "Sadece İptal edilmemiş bir üçgen içine nokta ilave edilebilir !"},
    {16, "KOT INTERPOLASYONU >  Kot u  değişecek noktayı seçiniz.."},
    {17, "Kotu Değişecek Nok.No="},
    {18, " ESKİ Z="},
    {19, " YENİ Z="},
    {20, " (E,1,Ent/H,0,Esc) ?"},
    {21,
     "Projedeki kotu ( Z si) 0 olan tüm noktalar,\rcivarındaki noktaların kotlarına göre enterpole "
     "edilecek !"},
    {22, "KIRMIZI ÜÇGENLERİN KENARLARI DÜZELTİLEMEZ !!!"},
    {23, "ÜÇGENLEME BOZULDU. MURA İLE YENİDEN YARATINIZ !!!"},
    {24, " İÇERDEKİ ÜÇGEN SAYISI OLUŞTURULANDAN FAZLA "},
    {25, " Üçgen noktası seçiniz.."},
    {26, " Üçgen kenarları değişecek. Onaylıyormusunuz ?"},
    {27, " KENARI DEĞİŞECEK ÜÇGEN SAYISI LİMİTİ AŞILIYOR !!!"},
    {28, "Başlangıç  Z  Hatalı "},
    {29, "Bitiş  Z  Hatalı "},
    {30, "Münhani aralığı Hatalı !"},
    {31, "Münhani aralığı 0 olamaz !"},
    {32, "Yazı Aralığı Hatalı ! "},
    {33, "Kaç münhanide bir ..  Hatalı !"},
    {34, "Yazı Büyüklüğü  Hatalı !! "},
    {35, "Kontrol çizgileri için Artım 0.5,1,2,5 veya 10 olmalıdır !"},
    {36, "Kontrol çizgilerini kapatınız !"},
    {37, "Münhani oluşturma işlemi kesildi...!"},
    {38, "Bakış Mesafesi Hatalı !"},
    {39, "Bakış Düşey Açısı Hatalı !"},
    {40, "Bakış Yatay Açısı Hatalı !"},
    {41, "Zemin Çizgi Aralığı Hatalı !"},
    {42, " Yeni Noktalar İlave Edildi.Kaydedilmezse Üçgenleri Kullanamazsınız. Eminmisiniz ?"},
    {43, "Üçgen Yüklenemedi !"},
    {44, "İptal edimiş üçgenlerde isteniyor mu ?"},
    {45, "Tin Formatı (*.tin)|*.tin|Tüm (*.*)|*.*"},
    {46, "Sınır Dosyası (*.snr)|*.snr|Tüm (*.*)|*.*"},
    {47, "Sınır Yüklenmemiş !"},
    {48, "Devam Etmek İstiyor musunuz ?"},
}};

}  // namespace

// The enum's underlying value is the table key. A Terrain value cast from a number outside 1 to 48
// gives an empty text. For example kOldZ, which is 18, gives " ESKİ Z=" with its leading blank
// kept.
std::string_view TerrainMessage(Terrain number) {
  return catalogue::Lookup(kEntries, static_cast<std::int32_t>(number));
}

}  // namespace varn
