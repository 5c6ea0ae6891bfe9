import JuboLark

PartnerContestModal {
    part: form.part
    bananas: form.bananas
    contestContainer: form.contestContainer
    contestTemplate: form.contestTemplate

    ParticipationForm {
        id: form
        stakeTitle: "Votre mise totale"

        Caption { text: "Chaque participation augmente vos chances au tirage."; centered: true }
    }
}
