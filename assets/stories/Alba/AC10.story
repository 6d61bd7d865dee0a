page backdrop=story/backdrops/night_street speaker=Alba09 term=Story_Alba_AC10
  prop story/props/saucer x=90 y=60 scale=0.8
  figure worker10 smile x=120 y=-175 scale=0.9 flip
  figure drovik1 deadpan x=-130 y=-175 scale=0.9
