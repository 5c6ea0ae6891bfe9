import JuboLark

// A button in the current space's colours.
JuboButton {
    color: Theme.accent
    textColor: Theme.accentText
}
