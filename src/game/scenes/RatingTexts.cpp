/*
 * Supplies the wording of two rating prompts as two separate tables, each built anew and returned
 * by value, so a caller may keep or change its copy.
 */
#include "game/scenes/RatingTexts.h"

std::vector<rating::RateUsText> rateUsTexts() {
    using Language = rating::RateUsLanguages::Language;
    // Order matters: positions count from 0, so English, the fallback at position 1, is the second
    // row. Add new languages below it.
    return {
        {Language::RUS, "Вам нравится игра?", "Поставьте нам оценку!"},
        {Language::ENG, "Do you like the game?", "Please rate us!"},
        {Language::ISP, "¿Te gusta el juego?", "¡Danos tu valoración!"},
        {Language::ITAL, "Ti piace il gioco?", "Lasciaci una valutazione!"},
        {Language::GER, "Gefällt dir das Spiel?", "Bitte bewerte uns!"},
        {Language::POL, "Podoba ci się gra?", "Oceń nas, proszę!"},
        {Language::PORT, "Você gosta do jogo?", "Avalie-nos, por favor!"},
        {Language::FRA, "Vous aimez le jeu ?", "Donnez-nous une note !"},
        {Language::GRES, "Σας αρέσει το παιχνίδι;", "Βαθμολογήστε μας!"},
        {Language::CHI, "你喜欢这个游戏吗？", "请给我们评分！"},
        {Language::CHE, "Líbí se vám hra?", "Ohodnoťte nás, prosím!"},
        {Language::DAU, "Vind je het spel leuk?", "Geef ons een beoordeling!"},
    };
}

std::vector<LangInfo> ratePopupTexts() {
    // Each row holds one string, so the line break inside it parts the question from the request.
    return {
        {Lang::Rus, "Вам нравится игра?\nОцените нас!"},
        {Lang::En, "Do you like the game?\nPlease rate us!"},
        {Lang::Spa, "¿Te gusta el juego?\n¡Valóranos!"},
        {Lang::Ital, "Ti piace il gioco?\nValutaci!"},
        {Lang::Ger, "Gefällt dir das Spiel?\nBitte bewerte uns!"},
        {Lang::Chi, "你喜欢这个游戏吗？\n请给我们评分！"},
    };
}
