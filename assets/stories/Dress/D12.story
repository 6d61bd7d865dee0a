page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_Dress_D12
  figure drovik12 deadpan x=110 y=-175 scale=0.9 flip
  figure passerby blink x=-90 y=-175 scale=0.85 flip
