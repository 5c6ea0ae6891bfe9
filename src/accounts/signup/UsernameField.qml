import JuboLark

FormField {
    objectName: "user"
    label: "Pseudo"
    icon: "person"
    placeholder: "3 à 12 lettres ou chiffres"
}
