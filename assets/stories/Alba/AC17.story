page backdrop=story/backdrops/night_street speaker=Alba16 term=Story_Alba_AC17
  figure worker17 determined x=-70 y=-175 scale=0.9
  prop story/props/smoke x=70 y=-170 scale=0.8
  prop story/props/rabbit x=70 y=-182 scale=0.8
  figure drovik1 deadpan x=170 y=-170 scale=0.65 flip
