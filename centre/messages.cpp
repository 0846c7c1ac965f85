/*
 * Holds every feedback text in fixed tables that keep an English, Russian and Uzbek form side by
 * side, and returns the form for the requested language. Messages are keyed by their Message id,
 * band descriptors by band number and level names by CEFR code. The tables are function-local
 * statics, built on first use and only read afterwards, so every call shares them. For a message,
 * catalogue() finds the entry, pick() chooses the language and fill() puts the caller's arguments
 * in place of numbered markers. bandLabel() and levelLabel() use pick() on their own tables and
 * take no arguments.
 */
#include "messages.h"

#include <algorithm>
#include <array>
#include <map>

namespace inkharbor::centre {
namespace {

// One text in the three feedback languages. The pointers refer to string literals, so they stay
// valid for the whole run and nothing frees them.
struct Texts {
  const char* en;
  const char* ru;
  const char* uz;
};

// Every Message enumerator has an entry here, which is what lets message() call at() without a
// check. An enumerator added without an entry would make at() throw std::out_of_range.
const std::map<Message, Texts>& catalogue() {
  // Markers may come in any order, repeat or be skipped. The Uzbek Preposition text puts {2}
  // before {1}, and NoPreposition uses {0} and {2} but no {1}, so its caller must still pass three
  // arguments for {2} to be filled. The Russian and Uzbek texts quote with «» where the English
  // ones use curly quotes.
  static const std::map<Message, Texts> texts{
      {Message::DoubleComparative,
       {"“{0}” is already comparative, so “more” is not needed.",
        "«{0}» — уже сравнительная степень, «more» не нужно.",
        "«{0}» allaqachon qiyosiy darajada, «more» kerak emas."}},
      {Message::ThenThan,
       {"Use “than” after a comparison; “then” is about time.",
        "После сравнения нужно «than»; «then» говорит о времени.",
        "Qiyoslashdan keyin «than» ishlatiladi; «then» vaqtni bildiradi."}},
      {Message::Lifes,
       {"“Lifes” is not a word: write “life’s” for possession or “lives” for the plural.",
        "Слова «lifes» нет: притяжательная форма — «life’s», множественное число — «lives».",
        "«Lifes» degan so‘z yo‘q: qaratqich uchun «life’s», ko‘plik uchun «lives»."}},
      {Message::ItsItIs,
       {"“It’s” means “it is”; “its” shows possession.",
        "«It’s» значит «it is»; «its» означает принадлежность.",
        "«It’s» — «it is» degani; «its» egalikni bildiradi."}},
      {Message::ItIsIts,
       {"For possession write “its” without an apostrophe.",
        "Для принадлежности пишите «its» без апострофа.",
        "Egalik uchun apostrofsiz «its» yoziladi."}},
      {Message::DoubledWord,
       {"The word “{0}” is written twice.", "Слово «{0}» написано дважды.",
        "«{0}» so‘zi ikki marta yozilgan."}},
      {Message::RunOn,
       {"This sentence runs on for {0}; split it so each idea stands clearly.",
        "В этом предложении {0}; разделите его, чтобы каждая мысль была ясной.",
        "Bu gapda {0} bor; har bir fikr aniq bo‘lishi uchun uni bo‘ling."}},
      {Message::ArticleAn,
       {"Use “an” before a vowel sound.", "Перед гласным звуком нужен артикль «an».",
        "Unli tovushdan oldin «an» artikli ishlatiladi."}},
      {Message::ArticleA,
       {"Use “a” before a consonant sound.", "Перед согласным звуком нужен артикль «a».",
        "Undosh tovushdan oldin «a» artikli ishlatiladi."}},
      {Message::Uncountable,
       {"“{0}” is uncountable: it has no plural and takes no “a”.",
        "«{0}» — неисчисляемое существительное: без множественного числа и без «a».",
        "«{0}» sanalmaydigan ot: ko‘plik shakli ham, «a» artikli ham yo‘q."}},
      {Message::ModalOf,
       {"After a modal verb write “have”, not “of”.",
        "После модального глагола пишите «have», а не «of».",
        "Modal fe’ldan keyin «of» emas, «have» yoziladi."}},
      {Message::OtherHand,
       {"The fixed phrase is “on the other hand”.", "Устойчивое выражение — «on the other hand».",
        "Turg‘un ibora — «on the other hand»."}},
      {Message::LowercaseI,
       {"The pronoun “I” is always a capital letter.",
        "Местоимение «I» всегда пишется с заглавной буквы.",
        "«I» olmoshi doim bosh harf bilan yoziladi."}},
      {Message::Spelling,
       {"Check the spelling of “{0}”.", "Проверьте написание слова «{0}».",
        "«{0}» so‘zining imlosini tekshiring."}},
      {Message::BeAgree,
       {"“{0}” is a verb: say “I agree”, not “I am agree”.",
        "«{0}» — глагол: говорят «I agree», а не «I am agree».",
        "«{0}» — fe’l: «I am agree» emas, «I agree» deyiladi."}},
      {Message::Agreement,
       {"The verb must agree with its subject “{0}”.",
        "Глагол должен согласоваться с подлежащим «{0}».",
        "Fe’l «{0}» egasi bilan moslashishi kerak."}},
      {Message::BareVerb,
       {"After “{0}” use the base form “{1}”.", "После «{0}» нужна начальная форма глагола: «{1}».",
        "«{0}»dan keyin fe’lning asosiy shakli keladi: «{1}»."}},
      {Message::Preposition,
       {"We say “{0} {1}”, not “{0} {2}”.", "Правильно «{0} {1}», а не «{0} {2}».",
        "«{0} {2}» emas, «{0} {1}» deyiladi."}},
      {Message::NoPreposition,
       {"“{0}” takes no preposition: leave out “{2}”.",
        "После «{0}» предлог не нужен: уберите «{2}».",
        "«{0}»dan keyin predlog kerak emas: «{2}»ni olib tashlang."}},
      {Message::MostOf,
       {"Write “{0}” straight before the noun, or “{0} of the”.",
        "Пишите «{0}» прямо перед существительным или «{0} of the».",
        "«{0}»ni otning oldida to‘g‘ridan-to‘g‘ri yoki «{0} of the» shaklida yozing."}},
      {Message::TaskAchievement,
       {"Task achievement", "Выполнение задания", "Topshiriqning bajarilishi"}},
      {Message::TaskResponse, {"Task response", "Раскрытие темы", "Topshiriqqa javob"}},
      {Message::CoherenceCohesion,
       {"Coherence and cohesion", "Связность и целостность", "Izchillik va bog‘liqlik"}},
      {Message::LexicalResource, {"Lexical resource", "Лексический запас", "Leksik boylik"}},
      {Message::GrammaticalRange,
       {"Grammatical range and accuracy", "Грамматика: разнообразие и точность",
        "Grammatik xilma-xillik va aniqlik"}},
      {Message::SummaryStrong,
       {"{0} is a clear strength of this text.", "{0} — сильная сторона этого текста.",
        "{0} — bu matnning kuchli tomoni."}},
      {Message::SummaryAdequate,
       {"{0} is adequate, with room to grow.", "{0}: достаточный уровень, есть куда расти.",
        "{0}: yetarli daraja, o‘sish uchun joy bor."}},
      {Message::SummaryWeak,
       {"{0} needs the most work.", "{0}: над этим критерием стоит поработать больше всего.",
        "{0}: bu mezon ustida eng ko‘p ishlash kerak."}},
      {Message::SummaryDeveloping,
       {"{0} is still developing.", "{0}: навык ещё развивается.",
        "{0}: ko‘nikma hali rivojlanmoqda."}},
      {Message::StrengthLength,
       {"The text reaches the word target.", "Текст достигает цели по словам.",
        "Matn so‘z me’yoriga yetadi."}},
      {Message::StrengthRelevance,
       {"The answer stays close to the question.", "Ответ не отходит от вопроса.",
        "Javob savolga yaqin turadi."}},
      {Message::StrengthLinking,
       {"Linking words guide the reader: {0}.", "Слова-связки ведут читателя: {0}.",
        "Bog‘lovchi so‘zlar o‘quvchini yo‘naltiradi: {0}."}},
      {Message::StrengthParagraphs,
       {"Ideas are organised into {0}.", "Мысли разделены на абзацы: {0}.",
        "Fikrlar xatboshilarga ajratilgan: {0}."}},
      {Message::StrengthVocabulary,
       {"A varied range of words.", "Разнообразный словарный запас.", "Xilma-xil so‘z boyligi."}},
      {Message::StrengthSpelling, {"Spelling is accurate.", "Орфография точная.", "Imlo to‘g‘ri."}},
      {Message::StrengthComplexSentences,
       {"Complex sentences are used with confidence.", "Сложные предложения используются уверенно.",
        "Qo‘shma gaplar ishonch bilan ishlatilgan."}},
      {Message::StrengthAccuracy,
       {"Few grammatical errors.", "Мало грамматических ошибок.", "Grammatik xatolar kam."}},
      {Message::ImproveLength,
       {"Write at least {0}; this text has {1}.", "Напишите не меньше {0}; в тексте {1}.",
        "Kamida {0} yozing; matnda {1} bor."}},
      {Message::ImproveRelevance,
       {"Answer the question more directly and use its key words.",
        "Отвечайте на вопрос прямее и используйте его ключевые слова.",
        "Savolga to‘g‘ridan-to‘g‘ri javob bering va uning kalit so‘zlarini ishlating."}},
      {Message::ImproveLinking,
       {"Use more linking words such as “however”, “therefore” and “for example”.",
        "Используйте больше связок: «however», «therefore», «for example».",
        "«however», «therefore», «for example» kabi bog‘lovchilarni ko‘proq ishlating."}},
      {Message::ImproveParagraphs,
       {"Give the introduction, each main idea and the conclusion a paragraph of its own.",
        "Выделите вступление, каждую основную мысль и заключение в отдельные абзацы.",
        "Kirish, har bir asosiy fikr va xulosani alohida xatboshiga ajrating."}},
      {Message::ImproveVocabulary,
       {"Vary your words and avoid repeating the same ones.",
        "Разнообразьте лексику и избегайте повторов.",
        "So‘zlarni xilma-xil qiling va takrorlardan qoching."}},
      {Message::ImproveSpelling,
       {"Correct the spelling marked in the text: {0}.", "Исправьте отмеченное в тексте: {0}.",
        "Matnda belgilangan imloni tuzating: {0}."}},
      {Message::ImproveComplexSentences,
       {"Combine ideas with “although”, “which” or “because”.",
        "Соединяйте мысли с помощью «although», «which» или «because».",
        "Fikrlarni «although», «which» yoki «because» bilan bog‘lang."}},
      {Message::ImproveAccuracy,
       {"Correct the grammar marked in the text: {0}.", "Исправьте отмеченное в тексте: {0}.",
        "Matnda belgilangan grammatikani tuzating: {0}."}},
      {Message::OverallSummary,
       {"{0}, {1}. Strongest: {2}. Focus next on: {3}.",
        "{0}, {1}. Сильнее всего: {2}. Дальше работайте над критерием «{3}».",
        "{0}, {1}. Eng kuchli tomon: {2}. Keyingi e’tibor: «{3}» mezoni."}},
      {Message::OverallEven,
       {"{0}, {1}. The criteria stand level: keep working on all four.",
        "{0}, {1}. Критерии на одном уровне: развивайте все четыре.",
        "{0}, {1}. Mezonlar bir xil darajada: to‘rttalasi ustida ishlang."}},
      {Message::RewriteCorrected,
       {"The marked errors are corrected.", "Отмеченные ошибки исправлены.",
        "Belgilangan xatolar tuzatildi."}},
      {Message::RewriteSplit,
       {"Two shorter sentences are easier to follow.", "Два коротких предложения легче понять.",
        "Ikki qisqa gapni tushunish osonroq."}},
      {Message::NextStepCriterion,
       {"Work on {0}: {1}", "Поработайте над критерием «{0}»: {1}",
        "«{0}» mezoni ustida ishlang: {1}"}},
      {Message::NextStepSpelling,
       {"Keep a list of the words you misspelt and practise them.",
        "Ведите список слов с ошибками и тренируйте их.",
        "Xato yozgan so‘zlaringiz ro‘yxatini tuting va ularni mashq qiling."}},
      {Message::NextStepLength,
       {"Practise reaching {0} within the time limit.",
        "Тренируйтесь писать не меньше {0} за отведённое время.",
        "Vaqt ichida kamida {0} yozishni mashq qiling."}},
      {Message::NextStepRereading,
       {"Save three minutes at the end to reread and correct your text.",
        "Оставляйте три минуты в конце, чтобы перечитать и исправить текст.",
        "Oxirida matnni qayta o‘qib tuzatish uchun uch daqiqa qoldiring."}},
      {Message::BandUpFocus, {"{0}: {1}", "{0}: {1}", "{0}: {1}"}},
  };
  // As a static local, the map is built once, on the first call, even when several threads make
  // that first call together. Each call then returns a reference to that one map.
  return texts;
}

// Returns one of the three pointers held in texts without copying. The caller's std::string is
// built from it.
const char* pick(const Texts& texts, Language language) {
  switch (language) {
    case Language::Ru:
      return texts.ru;
    case Language::Uz:
      return texts.uz;
    // En breaks out rather than returning, so the single English return below also covers any
    // value outside the three named cases.
    case Language::En:
      break;
  }
  return texts.en;
}

// Replaces each marker "{i}" with args[i], for i from 0 up, working on its own copy of the text.
// Example: Preposition with "depend", "on", "from" gives "We say “depend on”, not “depend from”.",
// with both {0} markers filled. A marker with no argument stays as written.
std::string fill(std::string text, const std::vector<std::string>& args) {
  // Every occurrence of one marker is filled before the next index is handled.
  for (size_t i = 0; i < args.size(); ++i) {
    std::string marker = "{" + std::to_string(i) + "}";
    // The next search starts after the inserted argument rather than at the same place. So an
    // argument that itself contains the marker is not substituted again, and the loop still ends.
    for (size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + args[i].size())) {
      // Replacing in place shifts the rest of the text, so the next search position is measured
      // from at after the change.
      text.replace(at, marker.size(), args[i]);
    }
  }
  return text;
}

}  // namespace

// Only the exact lower-case codes match. "EN" or an empty code return false and leave language as
// it was, so the caller's earlier value survives a bad code.
bool parseLanguage(std::string_view code, Language& language) {
  if (code == "en")
    language = Language::En;
  else if (code == "ru")
    language = Language::Ru;
  else if (code == "uz")
    language = Language::Uz;
  else
    return false;
  return true;
}

// Example: message(Language::Ru, Message::LowercaseI) gives the Russian sentence as stored, since
// it has no markers and no arguments are passed.
std::string message(Language language, Message id, const std::vector<std::string>& args) {
  return fill(pick(catalogue().at(id), language), args);
}

// Band 0 has its own label, "Not assessed", so the table has ten rows and the row index equals the
// band.
std::string bandLabel(Language language, int band) {
  static const std::array<Texts, 10> labels{{
      {"Not assessed", "Нет оценки", "Baholanmagan"},
      {"Non-user", "Не владеет языком", "Tilni bilmaydi"},
      {"Intermittent user", "Эпизодический пользователь", "Vaqti-vaqti bilan foydalanuvchi"},
      {"Extremely limited user", "Крайне ограниченный пользователь",
       "Juda cheklangan foydalanuvchi"},
      {"Limited user", "Ограниченный пользователь", "Cheklangan foydalanuvchi"},
      {"Modest user", "Скромный пользователь", "O‘rtacha foydalanuvchi"},
      {"Competent user", "Компетентный пользователь", "Malakali foydalanuvchi"},
      {"Good user", "Хороший пользователь", "Yaxshi foydalanuvchi"},
      {"Very good user", "Очень хороший пользователь", "Juda yaxshi foydalanuvchi"},
      {"Expert user", "Эксперт", "Ekspert"},
  }};
  // Out-of-range bands are clamped rather than rejected. -2 reads as band 0, "Not assessed", and
  // 12 as band 9, "Expert user".
  return pick(labels[static_cast<size_t>(std::clamp(band, 0, 9))], language);
}

// Looks up the level by its exact code. An unknown one, such as "b2" in lower case or "C3", gives
// an empty string in every language.
std::string levelLabel(Language language, std::string_view level) {
  // The keys are string_views of literals, and find compares characters, so the caller's view only
  // has to live for the call.
  static const std::map<std::string_view, Texts> labels{
      {"A1", {"Beginner", "Начальный", "Boshlang‘ich"}},
      {"A2", {"Elementary", "Элементарный", "Elementar"}},
      {"B1", {"Intermediate", "Средний", "O‘rta"}},
      {"B2", {"Upper intermediate", "Выше среднего", "O‘rtadan yuqori"}},
      {"C1", {"Advanced", "Продвинутый", "Yuqori"}},
      {"C2", {"Proficient", "Владение в совершенстве", "Mukammal"}},
  };
  auto found = labels.find(level);
  return found == labels.end() ? std::string() : pick(found->second, language);
}

}  // namespace inkharbor::centre
