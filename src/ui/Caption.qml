import JuboLark

TextLabel {
    color: Theme.inkSoft
    fontSize: Theme.fontSmall
}
