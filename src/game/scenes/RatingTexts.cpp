/*
 * Builds both rating prompts' texts as fresh vectors at each call, so a caller owns its copy and
 * may change it. The two tables are kept apart because their entries differ in type and in how
 * they split a text into lines.
 */
#include "game/scenes/RatingTexts.h"

// The position of an entry matters as well as its language: English must stay second, at index 1.
std::vector<TamskLibrary::CT_RateUsLang> rateUsTexts() {
    using Local = TamskLibrary::Enums::Local;
    return {
        {Local::RUS, "Вам нравится игра?", "Поставьте нам оценку!"},
        {Local::ENG, "Do you like the game?", "Please rate us!"},
        {Local::ISP, "¿Te gusta el juego?", "¡Danos tu valoración!"},
        {Local::ITAL, "Ti piace il gioco?", "Lasciaci una valutazione!"},
        {Local::GER, "Gefällt dir das Spiel?", "Bitte bewerte uns!"},
        {Local::POL, "Podoba ci się gra?", "Oceń nas, proszę!"},
        {Local::PORT, "Você gosta do jogo?", "Avalie-nos, por favor!"},
        {Local::FRA, "Vous aimez le jeu ?", "Donnez-nous une note !"},
        {Local::GRES, "Σας αρέσει το παιχνίδι;", "Βαθμολογήστε μας!"},
        {Local::CHI, "你喜欢这个游戏吗？", "请给我们评分！"},
        {Local::CHE, "Líbí se vám hra?", "Ohodnoťte nás, prosím!"},
        {Local::DAU, "Vind je het spel leuk?", "Geef ons een beoordeling!"},
    };
}

// One string holds the whole popup text, with \n parting question and request, where the table
// above uses two fields.
std::vector<LangInfo> ratePopupTexts() {
    return {
        {Lang::Rus, "Вам нравится игра?\nОцените нас!"},
        {Lang::En, "Do you like the game?\nPlease rate us!"},
        {Lang::Spa, "¿Te gusta el juego?\n¡Valóranos!"},
        {Lang::Ital, "Ti piace il gioco?\nValutaci!"},
        {Lang::Ger, "Gefällt dir das Spiel?\nBitte bewerte uns!"},
        {Lang::Chi, "你喜欢这个游戏吗？\n请给我们评分！"},
    };
}
